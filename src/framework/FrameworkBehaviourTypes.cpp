#include "framework/FrameworkBehaviourTypes.h"

#include "engine/scene/BehaviourTypes.h"
#include "framework/text/InlineImageText.h"
#include "framework/text/UiUnderLine.h"

namespace GameFramework {

void RegisterFrameworkBehaviours() {
    // Each under the name of its class.
    BehaviourTypes::Register<InlineImageText>("InlineImageText");
    BehaviourTypes::Register<UiUnderLine>("UiUnderLine");
}

} // namespace GameFramework
