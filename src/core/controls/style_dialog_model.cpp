/*
 * Holds the state behind the object style dialog. Activate takes up to 16 objects as entries and
 * selects the current object's entry. A double click arms the next press to act as the button of
 * its zone. The three buttons open the line colour, font and symbol dialogs, change the selected
 * object in place and, while saving is ticked, write its style to the settings file. Flags record
 * whether the whole map or only the current object needs a redraw, and RunStyleDialog reads them
 * back together with the two options once the dialog window returns.
 */
#include "core/controls/style_dialog_model.h"

#include "core/calibration/symbol_dialog_model.h"
#include "core/controls/colour_dialog_model.h"
#include "core/controls/controls_dialogs.h"
#include "core/settings/settings_file.h"
#include "core/view/map_scale.h"
#include "core/view/symbol_sample.h"

namespace korvane {

namespace {

// The entries' own font where the object has none of its own; the system substitutes it.
constexpr std::string_view kEntryFont = "Ariel";
constexpr int kEntryFontSize = 8;
// The name stays in this colour only for an entry drawn without an object; a track replaces the
// colour, and other objects replace the whole font.
constexpr TColor kNoObjectColour = RgbColor(0, 0, 255);

} // namespace

// The bounds leave gaps: x of 0 or less, exactly 35, and 200 or more fall in no zone. For example
// x = 35 gives None, and x = 120 gives Symbol.
StyleDialogModel::Zone StyleDialogModel::ZoneAt(int x) {
    if (x > 0 && x < 35) {
        return Zone::Colours;
    }
    if (x > 35 && x < 120) {
        return Zone::Font;
    }
    if (x >= 120 && x < 200) {
        return Zone::Symbol;
    }
    return Zone::None;
}

StyleDialogModel::StyleDialogModel(TObjectList& objects, ControlsDialogs& dialogs,
                                   CalibrationDialogs& symbolDialogs, const SettingsFile& settings,
                                   double pixelsPerMMX)
    : objects_(objects), dialogs_(dialogs), symbolDialogs_(symbolDialogs), settings_(settings),
      pixelsPerMMX_(pixelsPerMMX) {}

// Resets every per-run flag, so saving starts ticked. If the current object is not among the
// entries, selected_ stays -1, Selected() gives nullptr and all three buttons are disabled.
void StyleDialogModel::Activate(bool showLineWidths, bool opaqueLabels) {
    entries_.clear();
    for (TMapObject& object : objects_) {
        if (EntryCount() == kMaxEntries) {
            break;
        }
        entries_.push_back(&object);
    }
    initial_ = objects_.CurrentObject();
    selected_ = -1;
    for (int index = 0; index < EntryCount(); ++index) {
        if (entries_[static_cast<std::size_t>(index)] == initial_) {
            selected_ = index;
        }
    }
    armed_ = false;
    redrawAll_ = false;
    redrawObject_ = false;
    saveChanges_ = true;
    lineWidths_ = showLineWidths;
    // The box shows transparency while the caller passes opacity, so the value is inverted here
    // and inverted back in RunStyleDialog.
    transparent_ = !opaqueLabels;
}

TMapObject* StyleDialogModel::EntryObject(int index) const {
    return index >= 0 && index < EntryCount() ? entries_[static_cast<std::size_t>(index)] : nullptr;
}

std::string StyleDialogModel::EntryText(int index) const {
    const TMapObject* object = EntryObject(index);
    return object != nullptr ? object->BareFileName() : std::string();
}

void StyleDialogModel::ClickEntry(int index) {
    if (EntryObject(index) != nullptr) {
        selected_ = index;
    }
}

// Arms only when the index names an entry, so a double click on empty space leaves the next press
// unarmed.
void StyleDialogModel::DoubleClickEntry(int index) {
    ClickEntry(index);
    armed_ = EntryObject(index) != nullptr;
}

void StyleDialogModel::MouseDown(bool leftButton, int x) {
    // Cleared before any test, so only the first press after a double click can act, whatever its
    // button or zone.
    const bool armed = armed_;
    armed_ = false;
    if (!leftButton || !armed) {
        return;
    }
    // A zone acts only where its button does: a waypoint object's line fields belong to no
    // line style, and a track object has no label font or symbol to change.
    switch (ZoneAt(x)) {
    case Zone::Colours:
        ClickColours();
        break;
    case Zone::Font:
        ClickFont();
        break;
    case Zone::Symbol:
        ClickSymbol();
        break;
    case Zone::None:
        break;
    }
}

bool StyleDialogModel::ColoursEnabled() const {
    return Selected() != nullptr && KindHasTracks(Selected()->ObjectKind);
}

bool StyleDialogModel::FontEnabled() const {
    return Selected() != nullptr && KindHasWaypoints(Selected()->ObjectKind);
}

bool StyleDialogModel::SymbolEnabled() const {
    return FontEnabled();
}

// The colour dialog edits the object in place, so the old width and colour are kept for
// comparison. A dialog answering false, or one that changes neither value, leaves the flags and
// the settings untouched.
void StyleDialogModel::ClickColours() {
    if (!ColoursEnabled()) {
        return;
    }
    TMapObject& object = *Selected();
    const int oldWidth = object.LineWidth;
    const TColor oldColour = object.LineColor;
    if (!RunLineColourDialog(dialogs_, object)) {
        return;
    }
    const bool widthChanged = object.LineWidth != oldWidth;
    const bool colourChanged = object.LineColor != oldColour;
    if (!widthChanged && !colourChanged) {
        return;
    }
    ++listVersion_;
    // A new width is kept even while widths are not shown, so it is saved too; the map then
    // looks the same and needs no redraw.
    if (colourChanged || lineWidths_) {
        // Only the current object can be redrawn on its own. A change to another object needs the
        // whole map, and so does a narrower line while widths are shown. Example: the current
        // track going from width 30 to 20 with widths shown redraws everything, while going from
        // 20 to 30 redraws only that track.
        if (&object != initial_ || (object.LineWidth < oldWidth && lineWidths_)) {
            redrawAll_ = true;
        } else {
            redrawObject_ = true;
        }
    }
    if (saveChanges_) {
        settings_.WriteTrackStyle(object.LineStyleIndex, TrackStyle{object.LineColor, object.LineWidth});
    }
}

// The label font and the waypoint colour go through one font dialog. listVersion_ counts up on any
// OK, even one that changes nothing, but the object, the settings and the redraw flag change only
// when the choice differs.
void StyleDialogModel::ClickFont() {
    if (!FontEnabled()) {
        return;
    }
    TMapObject& object = *Selected();
    const FontChoice old{object.FontName.str(), object.FontSize, object.FontStyle, object.WaypointColor};
    const std::optional<FontChoice> chosen = dialogs_.ShowFontDialog(old);
    if (!chosen) {
        return;
    }
    ++listVersion_;
    if (*chosen == old) {
        return;
    }
    object.FontName = chosen->name;
    object.FontStyle = chosen->style;
    object.FontSize = static_cast<std::int16_t>(chosen->size);
    object.WaypointColor = chosen->color;
    if (saveChanges_) {
        WriteWaypointStyle(object);
    }
    redrawAll_ = true;
}

// A symbol number below 1 counts as no choice. Unlike the font, choosing the same symbol again
// still counts as a change and asks for a full redraw.
void StyleDialogModel::ClickSymbol() {
    if (!SymbolEnabled()) {
        return;
    }
    TMapObject& object = *Selected();
    const int symbol = RunSymbolDialog(symbolDialogs_, object.SymbolNumber);
    if (symbol < 1) {
        return;
    }
    object.SymbolNumber = static_cast<std::int16_t>(symbol);
    ++listVersion_;
    redrawAll_ = true;
    if (saveChanges_) {
        WriteWaypointStyle(object);
    }
}

// The symbol and the label font are stored together under the waypoint style index, so a font
// change also writes the symbol, and a symbol change writes the font.
void StyleDialogModel::WriteWaypointStyle(const TMapObject& object) const {
    settings_.WriteWaypointStyle(object.WaypointStyleIndex,
                                 WaypointStyle{object.SymbolNumber, object.FontName.str(), object.FontStyle,
                                               object.FontSize, object.WaypointColor});
}

// Unlike the transparency box, this option is written at once while saving is ticked.
void StyleDialogModel::ClickLineWidths(bool ticked) {
    lineWidths_ = ticked;
    if (saveChanges_) {
        settings_.SaveLineWidthOption(ticked);
    }
    redrawAll_ = true;
}

void StyleDialogModel::ClickTransparent(bool ticked) {
    transparent_ = ticked;
    redrawAll_ = true;
}

StyleRedraw StyleDialogModel::Redraw() const {
    if (redrawAll_) {
        return StyleRedraw::WholeMap;
    }
    return redrawObject_ ? StyleRedraw::CurrentObject : StyleRedraw::Nothing;
}

// Track entries keep the entry font, but their name takes the line colour, and a line sample is
// drawn in the track's width. Other objects show their name in their own label font and a symbol
// sample 30 pixels from the right edge. Among them, only a combined object also gets a line
// sample.
void StyleDialogModel::DrawEntry(Canvas& canvas, const PixelRect& item, const TMapObject* object,
                                 std::string_view text, double pixelsPerMMX) {
    canvas.FillRect(item, kWhite);
    const int left = item.left;
    const int top = item.top;
    FontSpec font{std::string(kEntryFont), kEntryFontSize, FontUnit::Points, 0, kNoObjectColour};
    if (object != nullptr && object->ObjectKind == MapObjectKind::Track) {
        font.color = object->LineColor;
        canvas.Line({left + 10, top + 10}, {left + 30, top + 10},
                    Pen{object->LineColor, MmToPixels(pixelsPerMMX, object->LineWidth), PenMode::Copy});
    } else if (object != nullptr) {
        font = FontSpec{object->FontName.str(), object->FontSize, FontUnit::Points, object->FontStyle,
                        object->WaypointColor};
        if (object->ObjectKind == MapObjectKind::Combined) {
            // Whole points only: the tenths are dropped before the width is converted.
            const int wholePoints = object->LineWidth / 10 * 10;
            // For example a LineWidth of 37 draws as 30 here, while a track entry draws its full
            // 37.
            canvas.Line({left + 10, top + 10}, {left + 30, top + 10},
                        Pen{object->LineColor, MmToPixels(pixelsPerMMX, wholePoints), PenMode::Copy});
        }
        DrawSymbolSample(canvas, {item.right - 30, top + 10}, object->SymbolNumber);
    }
    canvas.TextOut({left + 40, top + 5}, text, font, TextAlign::TopLeft, Brush{kWhite, true});
}

// The options reach the model by value at Activate and are written back to the caller's references
// only after the dialog window returns.
StyleRedraw RunStyleDialog(ControlsDialogs& dialogs, CalibrationDialogs& symbolDialogs,
                           const SettingsFile& settings, TObjectList& objects, double pixelsPerMMX,
                           bool& showLineWidths, bool& opaqueLabels) {
    StyleDialogModel model(objects, dialogs, symbolDialogs, settings, pixelsPerMMX);
    model.Activate(showLineWidths, opaqueLabels);
    dialogs.RunStyleDialog(model);
    showLineWidths = model.LineWidths();
    opaqueLabels = !model.Transparent();
    return model.Redraw();
}

} // namespace korvane
