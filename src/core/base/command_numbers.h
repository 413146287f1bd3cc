#pragma once

namespace korvane {

// The numbers that menu items, accelerators, toolbar buttons and pop-up items send to the main
// window's dispatcher. They are the menu's own identities: the settings file's recent-file
// entries and the help texts refer to the same numbers.
enum CommandNumber : int {
    kCmdNew = 101,
    kCmdOpen = 102,
    kCmdClose = 103,
    kCmdSave = 111,
    kCmdSaveAs = 112,
    kCmdDownloadTrack = 121,
    kCmdDownloadWaypoints = 122,
    kCmdDownloadRoute = 123,
    kCmdUploadTrack = 124,
    kCmdUploadWaypoints = 125,
    kCmdUploadRoute = 126,
    kCmdAddObject = 131,
    kCmdRemoveObject = 132,
    kCmdCombineObjects = 133,
    kCmdCloseAll = 134,
    kCmdSelectObject = 135,
    kCmdPrint = 141,
    kCmdPrintArea = 142,
    kCmdRecentFileFirst = 150, // 150 opens the first entry as 151 does
    kCmdRecentFileLast = 160,
    kCmdExit = 199,

    kCmdUndo = 201,
    kCmdUnmarkAll = 202,
    kCmdRedo = 203,
    kCmdCut = 211,
    kCmdCopy = 212,
    kCmdPaste = 213,
    kCmdDelete = 214,
    kCmdMarkTool = 221,
    kCmdSetPointTool = 222,
    kCmdMeasureTool = 223,
    kCmdSearch = 224,
    kCmdMarkAllAccelerator = 231, // Ctrl+A sends it; no command answers to it
    kCmdMarkObject = 232,
    kCmdMarkSegment = 233,
    kCmdMarkEndPoints = 234,
    kCmdClipboardMap = 240,
    kCmdJoinTracks = 241,
    kCmdSplitTrack = 242,
    kCmdCalculate = 251,
    kCmdRepaint = 252,

    kCmdGrid = 301,
    kCmdRulers = 302,
    kCmdShowTracks = 311,
    kCmdShowWaypoints = 312,
    kCmdShowLabels = 313,
    kCmdTrackDots = 314,
    kCmdToolbar = 321,
    kCmdCrosshair = 323,
    kCmdAutopilot = 331,
    kCmdZoomInTool = 341,
    kCmdZoomOutTool = 342,
    kCmdZoomAreaTool = 343,
    kCmdRealSize = 344,
    kCmdBitmapFullView = 345,
    kCmdScaleDialog = 346,
    kCmdProfile = 351, // the track's profile and its figures, a window of its own

    kCmdDatumDialog = 401,
    kCmdCoordSystemDialog = 402,
    kCmdInterfaceDialog = 403,
    kCmdUnitFeet = 414,
    kCmdUnitMiles = 415,
    kCmdUnitNauticalMiles = 413,
    kCmdUnitMetres = 411,
    kCmdUnitKilometres = 412,
    kCmdSpeedMetresPerSecond = 421,
    kCmdSpeedKilometresPerHour = 422,
    kCmdSpeedKnots = 423,
    kCmdSpeedMilesPerHour = 424,
    kCmdScalingTool = 431,
    kCmdCheckPoints = 432,
    kCmdObjectProperties = 442,
    kCmdScreenSizeDialog = 443,
    kCmdRecordingDialog = 451,

    kCmdHelpContents = 901,
    kCmdHelpContentsAlias = 902,
    kCmdCredits = 910,
    kCmdInfo = 999,
};

} // namespace korvane
