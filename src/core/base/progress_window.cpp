/*
 * The default runner shows no window: the work runs at once with a control that shows nothing.
 */
#include "core/base/progress_window.h"

namespace korvane {

bool ProgressWindows::RunProgressWindow(const ProgressWindowSetup& /*setup*/, ProgressWork /*where*/,
                                        const Work& work) {
    NullProgressWindowControl control;
    return work(control);
}

} // namespace korvane
