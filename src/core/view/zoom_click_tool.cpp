/*
 * Turns a left click of a zoom tool into a zoom about the clicked point, then shows the accepted
 * view or the refusal message.
 */
#include "core/view/zoom_click_tool.h"

#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"

namespace korvane {

void ShowZoomOutcome(const ZoomOutcome& outcome, MapDrawing& map, MessageBoxes& messages) {
    if (outcome.Accepted()) {
        map.ShowMapAt(outcome.scroll);
    } else if (outcome.Refused()) {
        // "Zoom nicht möglich!"
        ShowMessageCode(messages, kMsgZoomImpossible);
    }
}

void ZoomClickTool::MouseDown(MouseButton button, PixelPoint at) {
    if (button != MouseButton::Left) {
        return;
    }
    // The viewport's client size is read at click time, so the clicked point is centred in the
    // area as it is now.
    const PixelSize client = map_.Viewport().client;
    const bool bitmapNamed = bitmapNamed_();
    ShowZoomOutcome(direction_ == Direction::In ? ZoomInAt(view_, at, client, bitmapNamed)
                                                : ZoomOutAt(view_, at, client, bitmapNamed),
                    map_, messages_);
}

} // namespace korvane
