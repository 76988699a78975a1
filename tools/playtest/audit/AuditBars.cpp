#include "playtest/audit/Audit.h"

#include "engine/core/Screen.h"
#include "engine/render/canvas/DrawList.h"
#include "engine/render/graphics/Graphic.h"

#include <algorithm>

namespace {

// As the bars draw it: a backdrop's graphic that a finger could touch is left out, since there it would not answer.
bool IsDrawnInBars(const DrawItem& item) {
    const Graphic& graphic = *item.graphic;
    return item.backdrop != DrawMask::kNone && item.alpha * graphic.Alpha() > 0 &&
           !(item.blocksRaycasts && graphic.IsRaycastTarget());
}

} // namespace

Faults AuditBars() {
    // A window no wider than the game has no bars.
    if (Screen::WindowSize().x <= Screen::Size().x)
        return {};
    DrawList shown;
    shown.Gather();
    if (std::ranges::any_of(shown.Items(), IsDrawnInBars))
        return {};
    return {"The window's bars are flat: the scene marks no backdrop that they could carry on"};
}
