#pragma once

#include "engine/core/timing/Routine.h"
#include "framework/panels/UIPanel.h"

namespace GameFramework {

// Waits for the end of the panel's exit animation; not at all when there is no panel, or it is not shown.
inline Routine UntilHidden(Ref<UIPanel> panel) {
    while (panel && panel->IsShow())
        co_await Wait::NextFrame();
}

} // namespace GameFramework
