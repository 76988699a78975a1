/*
 * Ties the names of behaviours to the C++ classes that stand behind them, one call for each class.
 * The template argument chooses the class and the string is the name it is registered under.
 * Nothing here creates a behaviour, and the calls pass no data from one to the next.
 */
#include "framework/FrameworkBehaviourTypes.h"

#include "engine/scene/BehaviourTypes.h"
#include "framework/animation/AnimatorStatePoller.h"
#include "framework/animation/SpringSkeleton.h"
#include "framework/book/AutoFlip.h"
#include "framework/effects/AutoDestroy.h"
#include "framework/effects/ParticleSystemTarget.h"
#include "framework/effects/TouchScreenEffect.h"
#include "framework/input/CustomButton.h"
#include "framework/input/UIDragObject.h"
#include "framework/input/UiEvent.h"
#include "framework/input/UiPassEvent.h"
#include "framework/lists/ScrollItem.h"
#include "framework/lists/ScrollLayer.h"
#include "framework/lists/ScrollLoopView.h"
#include "framework/panels/PopupPanel.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/scenes/LoadingPanels.h"
#include "framework/text/InlineImageText.h"
#include "framework/text/UiUnderLine.h"
#include "framework/widgets/BillboardUi.h"
#include "framework/widgets/GeneralScaleAction.h"
#include "framework/widgets/LogViewer.h"
#include "framework/widgets/ProgressBar.h"
#include "framework/widgets/ScreenFitters.h"
#include "framework/widgets/SortingOrders.h"
#include "framework/widgets/ToggleExtend.h"

namespace GameFramework {

// A new behaviour needs its header above and a line here. The compiler does not compare the string
// with the class, so a renamed class keeps its old registered name until the string is changed as
// well.
void RegisterFrameworkBehaviours() {
    // Each under the name of its class.
    BehaviourTypes::Register<AnimatorStatePoller>("AnimatorStatePoller");
    // SpringBone has no line of its own, as it is a plain class that SpringSkeleton reads from its
    // "bone" elements and steps itself.
    BehaviourTypes::Register<SpringSkeleton>("SpringSkeleton");
    BehaviourTypes::Register<CustomButton>("CustomButton");
    BehaviourTypes::Register<UIDragObject>("UIDragObject");
    BehaviourTypes::Register<UiEvent>("UiEvent");
    BehaviourTypes::Register<UiPassEvent>("UiPassEvent");
    BehaviourTypes::Register<InlineImageText>("InlineImageText");
    BehaviourTypes::Register<UiUnderLine>("UiUnderLine");

    BehaviourTypes::Register<LoadingSceneDefault>("LoadingSceneDefault");
    BehaviourTypes::Register<LoadingSceneUI>("LoadingSceneUI");
    BehaviourTypes::Register<PopupPanel>("PopupPanel");
    // UIPanel is one of several classes here without a header of the same name, so its declaration
    // arrives through one of the other includes.
    BehaviourTypes::Register<UIPanel>("UIPanel");
    BehaviourTypes::Register<UIPanelManager>("UIPanelManager");

    // AutoFlip.h declares both AddDynamicPages and AutoFlip, and brings in CurlBook through its
    // own include. PageFlipper, from the same header, is left out because it is only a static
    // helper and not a behaviour.
    BehaviourTypes::Register<AddDynamicPages>("AddDynamicPages");
    BehaviourTypes::Register<AutoFlip>("AutoFlip");
    BehaviourTypes::Register<CurlBook>("CurlBook");

    BehaviourTypes::Register<ScrollItem>("ScrollItem");
    BehaviourTypes::Register<ScrollLayer>("ScrollLayer");
    BehaviourTypes::Register<ScrollLoopView>("ScrollLoopView");
    BehaviourTypes::Register<ScrollView>("ScrollView");

    BehaviourTypes::Register<AutoDestroy>("AutoDestroy");
    BehaviourTypes::Register<ExampleScript>("ExampleScript");
    BehaviourTypes::Register<ParticleSystemAutoDestroy>("ParticleSystemAutoDestroy");
    BehaviourTypes::Register<ParticleSystemTarget>("ParticleSystemTarget");
    BehaviourTypes::Register<TouchScreenEffect>("TouchScreenEffect");

    BehaviourTypes::Register<BillboardUi>("BillboardUi");
    BehaviourTypes::Register<CanvasScalerAdjust>("CanvasScalerAdjust");
    BehaviourTypes::Register<GeneralScaleAction>("GeneralScaleAction");
    BehaviourTypes::Register<LogViewer>("LogViewer");
    BehaviourTypes::Register<ProgressBar>("ProgressBar");
    BehaviourTypes::Register<SafeAreaRefer>("SafeAreaRefer");
    BehaviourTypes::Register<ScreenAdapter>("ScreenAdapter");
    BehaviourTypes::Register<ToggleExtend>("ToggleExtend");
    BehaviourTypes::Register<UIChildSortingOrder>("UIChildSortingOrder");
    BehaviourTypes::Register<UIParticleSortingOrder>("UIParticleSortingOrder");
}

} // namespace GameFramework
