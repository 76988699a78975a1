#include "engine/Engine.h"

#include "engine/render/canvas/Canvas.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/render/canvas/CanvasScaler.h"
#include "engine/render/canvas/Mask.h"
#include "engine/render/graphics/Image.h"
#include "engine/render/graphics/RawImage.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/text/Text.h"

void RegisterEngineBehaviours() {
    // Each under the name of its class.
    BehaviourTypes::Register<Camera>("Camera");
    BehaviourTypes::Register<Canvas>("Canvas");
    BehaviourTypes::Register<CanvasGroup>("CanvasGroup");
    BehaviourTypes::Register<CanvasScaler>("CanvasScaler");
    BehaviourTypes::Register<Image>("Image");
    BehaviourTypes::Register<Mask>("Mask");
    BehaviourTypes::Register<RawImage>("RawImage");
    BehaviourTypes::Register<RectMask>("RectMask");
    BehaviourTypes::Register<Text>("Text");
}
