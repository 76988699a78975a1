#include "framework/FrameworkBehaviourTypes.h"

#include "engine/scene/BehaviourTypes.h"
#include "framework/animation/AnimatorStatePoller.h"
#include "framework/animation/SpringSkeleton.h"
#include "framework/input/CustomButton.h"
#include "framework/input/UIDragObject.h"
#include "framework/input/UiEvent.h"
#include "framework/input/UiPassEvent.h"
#include "framework/text/InlineImageText.h"
#include "framework/text/UiUnderLine.h"

namespace GameFramework {

void RegisterFrameworkBehaviours() {
    // Each under the name of its class.
    BehaviourTypes::Register<AnimatorStatePoller>("AnimatorStatePoller");
    BehaviourTypes::Register<SpringSkeleton>("SpringSkeleton");
    BehaviourTypes::Register<CustomButton>("CustomButton");
    BehaviourTypes::Register<UIDragObject>("UIDragObject");
    BehaviourTypes::Register<UiEvent>("UiEvent");
    BehaviourTypes::Register<UiPassEvent>("UiPassEvent");
    BehaviourTypes::Register<InlineImageText>("InlineImageText");
    BehaviourTypes::Register<UiUnderLine>("UiUnderLine");
}

} // namespace GameFramework
