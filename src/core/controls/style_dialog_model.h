#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/map_object.h"
#include "core/view/canvas.h"

namespace korvane {

class CalibrationDialogs;
class ControlsDialogs;
class MessageBoxes;
class SettingsFile;

// What the main window must redraw after the style dialog.
enum class StyleRedraw : int { Nothing = 0, CurrentObject = 1, WholeMap = 2 };

// The rules of the object style dialog "Track und Waypoint Einstellungen" (TBtnPfadWegpunkt):
// the loaded objects, each drawn in its own style, whose track colour and width, label font
// and waypoint symbol the user changes, and the two display options. With "Änderungen
// speichern" ticked, changed styles are written to the style tables of the settings file.
class StyleDialogModel {
public:
    static constexpr std::string_view kCaption = "Track und Waypoint Einstellungen";
    static constexpr std::string_view kListLabel = "Zeichnungsattribute:";
    static constexpr std::string_view kCloseCaption = "Schließen";
    static constexpr std::string_view kColoursCaption = "Farbe/Linien";
    static constexpr std::string_view kFontCaption = "Schrift";
    static constexpr std::string_view kSymbolCaption = "Symbol";
    static constexpr std::string_view kSaveCaption = "Änderungen speichern";
    static constexpr std::string_view kLineWidthCaption = "Linienbreite anzeigen";
    static constexpr std::string_view kTransparentCaption = "Schrift transparent";
    static constexpr int kHelpContext = 407;
    static constexpr int kMaxEntries = 16;
    static constexpr int kItemHeight = 20;

    // What the second press of a double click on an entry does, by its distance from the
    // list's left edge: the line sample, the name, the symbol.
    enum class Zone { None, Colours, Font, Symbol };
    static Zone ZoneAt(int x);

    StyleDialogModel(TObjectList& objects, ControlsDialogs& dialogs, CalibrationDialogs& symbolDialogs,
                     const SettingsFile& settings, double pixelsPerMMX);

    // Opening: the first 16 objects, the current one's entry selected; the line width box
    // shows `showLineWidths`, the transparent box the opposite of `opaqueLabels`.
    void Activate(bool showLineWidths, bool opaqueLabels);

    int EntryCount() const { return static_cast<int>(entries_.size()); }
    TMapObject* EntryObject(int index) const;
    std::string EntryText(int index) const;
    int SelectedEntry() const { return selected_; }

    void ClickEntry(int index);
    // A double click selects the entry and arms the press that follows it.
    void DoubleClickEntry(int index);
    // The press that follows a double click disarms it; with the left button it acts as the
    // button of its zone, where that button is enabled for the object.
    void MouseDown(bool leftButton, int x);

    // The buttons, enabled by the selected object's kind.
    bool ColoursEnabled() const;
    bool FontEnabled() const;
    bool SymbolEnabled() const;
    void ClickColours();
    void ClickFont();
    void ClickSymbol();

    bool SaveChanges() const { return saveChanges_; }
    void SetSaveChanges(bool ticked) { saveChanges_ = ticked; }
    bool LineWidths() const { return lineWidths_; }
    // Written to the settings at once when changes are saved.
    void ClickLineWidths(bool ticked);
    bool Transparent() const { return transparent_; }
    void ClickTransparent(bool ticked);

    // Counts up whenever the entries must be drawn again.
    int ListVersion() const { return listVersion_; }
    StyleRedraw Redraw() const;
    double PixelsPerMMX() const { return pixelsPerMMX_; }

    // "Schließen" (and Escape) closes; the outcome is in the flags either way.
    bool Ok(MessageBoxes& /*dialogs*/) { return true; }
    void Cancel() {}

    // Draws one entry into `item` (its width the list's), on white: the line sample, the name
    // in the label font and the symbol of `object`; without an object, the name in blue.
    static void DrawEntry(Canvas& canvas, const PixelRect& item, const TMapObject* object,
                          std::string_view text, double pixelsPerMMX);

private:
    TMapObject* Selected() const { return EntryObject(selected_); }
    void WriteWaypointStyle(const TMapObject& object) const;

    TObjectList& objects_;
    ControlsDialogs& dialogs_;
    CalibrationDialogs& symbolDialogs_;
    const SettingsFile& settings_;
    double pixelsPerMMX_;
    std::vector<TMapObject*> entries_;
    int selected_ = -1;
    const TMapObject* initial_ = nullptr;
    bool armed_ = false;
    bool redrawAll_ = false;
    bool redrawObject_ = false;
    bool saveChanges_ = true;
    bool lineWidths_ = false;
    bool transparent_ = false;
    int listVersion_ = 0;
};

// Shows the style dialog over `objects` and answers what must be redrawn; the two options take
// the dialog's check boxes.
StyleRedraw RunStyleDialog(ControlsDialogs& dialogs, CalibrationDialogs& symbolDialogs,
                           const SettingsFile& settings, TObjectList& objects, double pixelsPerMMX,
                           bool& showLineWidths, bool& opaqueLabels);

} // namespace korvane
