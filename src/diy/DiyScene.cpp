// The studio's steps, from the chooser to the saved picture, and the hints along the way.

#include "diy/DiyScene.h"

#include "data/GlobalDefinition.h"
#include "data/analytics/SceneVisit.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/navigation/GameScenes.h"
#include "data/storage/Stored.h"
#include "diy/DiyPicture.h"
#include "engine/storage/Settings.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/ConfirmTipDialog.h"
#include "hub/common/Tips.h"
#include "hub/common/TokenBox.h"
#include "hub/widgets/GameMenuUI.h"

using namespace GameFramework;

namespace {

using Choice = ChooseDiyTemplateDialog::Choice;

constexpr auto kStartSound = "2014";
constexpr auto kFinishSound = "2018";

// With these two the hint comes 5, then 11.5, then 18 seconds after the player's last action,
// until something hides it.
constexpr float kHintDelay = 5;
constexpr float kHintInterval = 6.5f;
constexpr float kNextButtonDelay = 5;
constexpr float kCelebrationSeconds = 1.5f;

void TrackProcess(const std::string& stateStr, const std::string& dressKey) {
    StatisticTrackHelper::Track("gt_diy_process", {{"state", stateStr}, {"dresskey", dressKey}});
}

// Reports a template once, however often it is chosen: the stored setting, one for each template
// key, is 0 until the first report and 1 after it.
void TrackFirstChoice(const DiyTemplate& diyTemplate) {
    const std::string setting = "DiyTemplate_" + diyTemplate.key;
    if (Settings::GetInt(setting) != 0)
        return;
    StatisticTrackHelper::Track("gt_diy_unlockdress", "dresskey", diyTemplate.key);
    StoreInt(setting, 1);
}

// The native size comes from the texture, so the texture has to be set first. WorkScale then fits
// the picture to the stand without changing its pixels.
void ShowTemplate(RawImage& image, const DiyTemplate& diyTemplate) {
    image.SetTexture(Resources::Load<Texture>(diyTemplate.Texture));
    image.SetNativeSize();
    image.GetNode().SetScale(diyTemplate.WorkScale);
}

} // namespace

void DiyScene::OnCreated() {
    SceneVisit::TrackEntry("gt_diy_intype");
    TrackProcess("start", "");
    ccPaintArea_UiEvent->onPointerDown = {this, &DiyScene::OnPaintTouchBegin};
    ccPaintArea_UiEvent->onDrag = {this, &DiyScene::OnPaintDrag};
    ccPaintArea_UiEvent->onPointerUp = {this, &DiyScene::OnPaintTouchEnd};
    ccdraw_ParticleSystem->SetEmitting(false);

    // The panels come first: the brush sizes and the Next button are both reached through
    // mDiyUIPanel, which is null until ShowPanels has run.
    ShowPanels();
    SetUpBrushSizes();
    HideNextButton();
    GameScenes::Arrive();
    mGameStartTime = Time::Real();
}

void DiyScene::ShowPanels() {
    UIPanelManager& panels = UIPanelManager::Instance();
    panels.ShowUIPanel<GameMenuUI>("GameMenuUI")->onClickReturn = {this, &DiyScene::OnClickReturn};
    mDiyUIPanel = panels.ShowUIPanel<DiyUIPanel>("DiyUIPanel");
    mDiyUIPanel->onDiyNextStep = {this, &DiyScene::OnDiyNextClick};
    mDiyUIPanel->onEraserClick = {this, &DiyScene::OnEraserClick};
    mDiyUIPanel->onPaintScrollItemClick = {this, &DiyScene::OnPaintScrollItemClick};
    mDiyUIPanel->onDecorationScrollItemClick = {this, &DiyScene::OnDecorationScrollItemClick};
}

void DiyScene::OnFirstFrame() {
    UIPanelManager& panels = UIPanelManager::Instance();
    const auto chooser = panels.ShowUIPanel<ChooseDiyTemplateDialog>("ChooseDiyTemplateDialog");
    // Nothing is painted until the chooser hides. Its answer brings both the choice and the row,
    // and starts the painting or ends the visit.
    chooser->onHide = {this, &DiyScene::OnDiyTemplateChoose};
    TokenBox::Create(panels.LayerRoot(UILayer::Top));
}

void DiyScene::OnDestroyed() {
    SceneVisit::TrackDuration("gt_diy_duration", mGameStartTime);
}

// The row may be null only together with Close; the other choices use it unchecked. A row that
// comes with Close still counts as a first choice in the reports, but is neither kept nor worn.
void DiyScene::OnDiyTemplateChoose(Choice state, Row<DiyTemplate> diyTemplate) {
    if (diyTemplate)
        TrackFirstChoice(*diyTemplate);
    if (state == Choice::Close)
        return GameScenes::GoHome();

    // Set for painting too, before there is a new picture. That is why a failed save and leaving
    // early both have to clear it again.
    GlobalDefinition::needWearDiyTemplate = mDiyTemplate = diyTemplate;
    if (state == Choice::Make)
        return StartPainting();
    GameScenes::GoHome();
    TrackProcess("wear", diyTemplate->key);
}

// Both images get the template now, though only the paint one is shown. StartDecorating later
// replaces just the texture of the other, which relies on the size and scale given here.
void DiyScene::StartPainting() {
    ShowTemplate(*ccDressPaint_RawImage, *mDiyTemplate);
    ShowTemplate(*ccDressDecorate_RawImage, *mDiyTemplate);
    ccDressPaint_RawImage->GetNode().SetActive(true);
    SampleSound2D::PlayEffect(kStartSound);
    ZelkUtils::Instantiate("Effect/unlockall", ccDiyRoot);
    // Has to follow ShowTemplate, since the share of the paper under a dab depends on the width of
    // the picture.
    FitPaperToBrush();

    // Runs when the panel calls back. The paint area is switched on only then, and the wait for
    // the Next button is counted from that moment.
    const auto allowPainting = [this] {
        ccPaintArea_UiEvent->GetNode().SetActive(true);
        ShowNextButtonLater();
    };
    mDiyUIPanel->ShowPaintScrollView({this, allowPainting});
    TrackProcess("color", mDiyTemplate->key);
}

// Serves both the Next button and the timer that Finish starts. In the Saved state either one
// leads home, so a tap cuts the celebration short.
void DiyScene::OnDiyNextClick() {
    switch (mState) {
    case State::Paint: return StartDecorating();
    case State::Decorate: return Finish();
    case State::Saved: return GameScenes::GoHome();
    }
}

void DiyScene::StartDecorating() {
    // Must run while the state is still Paint: HideFingerTip picks the animation to reset by the
    // state, and here it is the drawing hand that has to go.
    HideFingerTip();
    HideNextButton();
    mDiyUIPanel->HidePaintScrollView({this, [this] {
                                          mDiyUIPanel->ShowDecorateScrollView({this, &DiyScene::ShowNextButtonLater});
                                      }});
    mDiyUIPanel->ccPaintBrushSizeContainer->SetActive(false);
    ccPaintArea_UiEvent->GetNode().SetActive(false);
    ccdraw_ParticleSystem->SetEmitting(false);

    // From here on the painted result is the picture that is decorated, sampled for its clear
    // parts and saved. The paint image keeps its own texture, which the decorate material gets as
    // _TopTex.
    ccDressDecorate_RawImage->SetTexture(ccDressPaint_Canvas->MakeResult());
    ccDressPaint_RawImage->GetNode().SetActive(false);
    ccDressDecorate_RawImage->GetNode().SetActive(true);
    ccDressDecorate_Canvas->CanvasMaterial()->SetTexture("_TopTex", ccDressPaint_RawImage->GetTexture());

    // Until this is set, taps on decoration tiles are ignored and the Next button would still
    // start this step.
    mState = State::Decorate;
    // The reports know this state with its blank.
    TrackProcess("decorate ", mDiyTemplate->key);
}

void DiyScene::Finish() {
    HideFingerTip();
    // On failure the state stays Decorate and the button stays in place, so the next tap comes
    // through here again and paints the same stickers afresh.
    if (!SavePicture()) {
        // Her work stays on the stand, so that she can try again.
        ccDressDecorate_Canvas->CleanPaint();
        GlobalDefinition::needWearDiyTemplate = nullptr;
        Tips::Show(GlobalDefinition::GetText("@6505"));
        return;
    }
    // Not redundant: an earlier attempt that failed has cleared it.
    GlobalDefinition::needWearDiyTemplate = mDiyTemplate;
    mState = State::Saved;
    HideNextButton();
    // The stickers are part of the picture now, and the loose ones would show a second time on top
    // of it.
    ccStickerRoot->SetActive(false);
    SampleSound2D::PlayEffect(kFinishSound);
    ZelkUtils::Instantiate("Effect/unlockbest", ccDiyRoot);
    // The tiles take no more taps while the panel slides away.
    mDiyUIPanel->ccDecorateContainer_CanvasGroup->SetBlocksRaycasts(false);
    mDiyUIPanel->HideDecorateScrollView();
    CallAfter(kCelebrationSeconds, {this, &DiyScene::OnDiyNextClick});
    TrackProcess("end", mDiyTemplate->key);
}

// The brush scale undoes the picture's own. A picture shown at a scale of 0.5 gives 1 / 0.5 = 2,
// so a sticker is painted twice as large in the picture and looks the same size as it did lying on
// it.
bool DiyScene::SavePicture() {
    RawImageDecorateCanvas& canvas = *ccDressDecorate_Canvas;
    // The picture is shown scaled, and the stickers on it are not.
    canvas.brush.brushScale = 1 / canvas.GetNode().Scale().x;
    canvas.PaintDecoration(mRawImageDecorationList);
    return DiyPicture::Save(*mDiyTemplate, *canvas.MakeResult());
}

void DiyScene::OnClickReturn() {
    // Looks at the state when the player confirms, not when the question opens. A dress saved in
    // the meantime is still worn, and an unfinished one is not.
    const auto leave = [this] {
        if (mState != State::Saved)
            GlobalDefinition::needWearDiyTemplate = nullptr;
        GameScenes::GoHome();
    };
    const auto question = UIPanelManager::Instance().ShowUIPanel<ConfirmTipDialog>(
        "ConfirmTipDialog", {"@3001", "@4028", ConfirmTipDialog::kOkOnly});
    question->onOk += {this, leave};
}

// Shows what to do in the current step: over the middle of the dress when painting, over the
// topmost sticker when decorating. With no sticker the hand stays where it last was, and once the
// picture is saved it does not come at all.
void DiyScene::ShowFingerTip() {
    Node& hand = ccFingerTip_Animator->GetNode();
    if (mState == State::Paint) {
        hand.SetWorldPosition(ccDressPaint_RawImage->GetNode().WorldPosition());
        ccFingerTip_Animator->Play("HandDraw_Enter");
    } else if (mState == State::Decorate) {
        if (!mRawImageDecorationList.empty())
            hand.SetWorldPosition(mRawImageDecorationList.back()->GetNode().WorldPosition());
        ccFingerTip_Animator->Play("HandMoveSticker_Enter");
    }
}

// Also ends the repetition, so the hint stays away until RestartFingerTip is called. Call it
// before changing the state, or the wrong animation is reset.
void DiyScene::HideFingerTip() {
    CancelCall({this, &DiyScene::ShowFingerTip});
    if (mState != State::Saved)
        ccFingerTip_Animator->Play(mState == State::Paint ? "HandDraw_Init" : "HandMoveSticker_Init");
}

void DiyScene::RestartFingerTip() {
    // Cancels the running repetition first; otherwise each restart would add another one.
    HideFingerTip();
    CallEvery(kHintDelay, kHintInterval, {this, &DiyScene::ShowFingerTip});
}

void DiyScene::ShowNextButton() {
    mDiyUIPanel->ccDiyNext_Animator->Play("Enter");
}

void DiyScene::ShowNextButtonLater() {
    CallAfter(kNextButtonDelay, {this, &DiyScene::ShowNextButton});
}

void DiyScene::HideNextButton() {
    mDiyUIPanel->ccDiyNext_Animator->Play("Init");
}
