/*
 * Fills the BehaviourTypes registry with the engine's own behaviours, each as a pair of a class
 * and the text that stands for it. The one function here makes nothing but Register calls and
 * keeps no state of its own. It has to run before a blueprint that uses one of these names is
 * read.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/Spline.h"
#include "engine/input/Raycaster.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/canvas/BarBackdrop.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/render/canvas/CanvasScaler.h"
#include "engine/render/canvas/Mask.h"
#include "engine/render/graphics/Image.h"
#include "engine/render/graphics/RawImage.h"
#include "engine/render/graphics/SkinnedMesh.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Toggle.h"
#include "engine/video/VideoPlayer.h"

// Each class is a template argument, so its definition has to come from the includes above. A new
// behaviour needs both its include and a line here.
void RegisterEngineBehaviours() {
    // Each under the name of its class.
    BehaviourTypes::Register<Animator>("Animator");
    // The text does not follow the class: renaming the class alone leaves it as it was, and
    // changing the text changes what blueprints must say.
    BehaviourTypes::Register<BoneFollower>("BoneFollower");
    BehaviourTypes::Register<SkeletonGraphic>("SkeletonGraphic");
    BehaviourTypes::Register<Spline>("Spline");
    BehaviourTypes::Register<BarBackdrop>("BarBackdrop");
    // NotInBars, like Camera, RectMask, ToggleGroup and the horizontal and vertical layouts, has
    // no header of its own name in the list above; its definition comes in with one of the others.
    BehaviourTypes::Register<NotInBars>("NotInBars");
    BehaviourTypes::Register<Camera>("Camera");
    BehaviourTypes::Register<Canvas>("Canvas");
    BehaviourTypes::Register<CanvasGroup>("CanvasGroup");
    BehaviourTypes::Register<CanvasScaler>("CanvasScaler");
    BehaviourTypes::Register<Image>("Image");
    BehaviourTypes::Register<Mask>("Mask");
    BehaviourTypes::Register<RawImage>("RawImage");
    BehaviourTypes::Register<RectMask>("RectMask");
    BehaviourTypes::Register<Text>("Text");

    BehaviourTypes::Register<Button>("Button");
    BehaviourTypes::Register<GridLayout>("GridLayout");
    BehaviourTypes::Register<HorizontalLayout>("HorizontalLayout");
    BehaviourTypes::Register<Raycaster>("Raycaster");
    BehaviourTypes::Register<ScrollRect>("ScrollRect");
    BehaviourTypes::Register<SizeFitter>("SizeFitter");
    BehaviourTypes::Register<Toggle>("Toggle");
    BehaviourTypes::Register<ToggleGroup>("ToggleGroup");
    BehaviourTypes::Register<VerticalLayout>("VerticalLayout");

    BehaviourTypes::Register<BoxCollider>("BoxCollider");
    BehaviourTypes::Register<RigidBody>("RigidBody");
    BehaviourTypes::Register<ParticleSystem>("ParticleSystem");
    BehaviourTypes::Register<SkinnedMesh>("SkinnedMesh");
    BehaviourTypes::Register<VideoPlayer>("VideoPlayer");
}
