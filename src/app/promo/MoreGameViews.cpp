#include "app/promo/MoreGameViews.h"

#include "data/GlobalDefinition.h"
#include "engine/core/timing/Time.h"
#include "engine/platform/App.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"

namespace {

// From the film's upper right corner to the middle of the close button.
constexpr Vec2 kCloseInset(40);
// How long after the delay the close button still waits for a film that is on its way. A promoted film is short and
// fetched whole, so on a working connection its first frame comes within seconds; after ten she is looking at an empty
// frame, and a child who cannot leave it has nothing else to do but close the game.
constexpr float kFilmPatienceSeconds = 10;

// Of too many words the first are kept. Each try is a whole layout, so the steps are coarse.
void SetShortened(Text& label, const std::string& text) {
    constexpr double kShareKept = 0.85;
    label.SetText(text);
    for (std::size_t count = Utf8::Decode(text).size(); count > 0 && label.Overflows();) {
        count = static_cast<std::size_t>(count * kShareKept);
        label.SetText(fmt::format("{}…", Utf8::FirstCharacters(text, count)));
    }
}

} // namespace

void MoreGameView::Display(MoreGameGroup& group) {
    group.state = MoreGameState::Displaying;
    group.SetPlayTimes(group.playTimes() + 1);
    mMoreGameGroup = &group;
    onDisplay(group);

    GlobalDefinition::FillTextNodes(GetNode());
    SetText("Title", group.material.title);
    SetText("Description", group.material.description);
    PlayVideo(group.material.videoUrl);
}

void MoreGameView::PlayVideo(const std::string& url) {
    mVideoRT = std::make_shared<RenderTexture>(IVec2(mVideoImage->GetNode().Size()));
    mVideoImage->SetColor(Color::White());
    mVideoImage->SetTexture(mVideoRT);
    mVideoPlayer->SetLooping(true);
    mVideoPlayer->Play(url, mVideoRT);
}

void MoreGameView::SetText(std::string_view nodeName, const std::string& text) {
    const Ref<Node> node = GetNode().Find(nodeName);
    if (const Ref<Text> label = node ? node->Get<Text>() : nullptr)
        SetShortened(*label, text);
}

void MoreGameView::PresentStore() {
    if (!mMoreGameGroup)
        return;
    App::OpenUrl(mMoreGameGroup->material.url);
    onClick(*mMoreGameGroup);
}

void MoreGameView::Close() {
    GetNode().DestroyNow();
}

void MoreGameView::OnDestroyed() {
    if (mMoreGameGroup)
        mMoreGameGroup->state = MoreGameState::Waiting;
    mVideoRT.reset();
}

void MoreGameViewNative::Display(MoreGameGroup& group) {
    MoreGameView::Display(group);
    GetNode().Get<Button>()->onClick = {this, &MoreGameView::PresentStore};
}

void MoreGameViewSplash::OnCreated() {
    MoreGameViewGenericity::OnCreated();
    GetNode().KeepAcrossScenes();
}

void MoreGameViewSplash::Display(MoreGameGroup& group, Callback closeCallback) {
    onClosed = std::move(closeCallback);
    mVideoBtn->onClick = {this, &MoreGameView::PresentStore};
    mCloseBtn->onClick = {this, &MoreGameViewSplash::OnClickClose};
    mCloseBtn->GetNode().SetActive(false);
    mRemainingShowCloseTime = static_cast<float>(group.closableDelay);
    Display(group);
}

// The button comes once the delay is over and the film has its first frame, and it sits in the film's corner. A film
// that has failed, or is too long in coming, does not keep her: the button then sits in the corner of the empty frame.
void MoreGameViewSplash::Tick() {
    mRemainingShowCloseTime -= Time::RealDelta();
    if (mRemainingShowCloseTime >= 0)
        return;
    const bool isFilmLost = !mVideoPlayer->IsPlaying() || mRemainingShowCloseTime < -kFilmPatienceSeconds;
    if (!mVideoPlayer->GetTexture() && !isFilmLost)
        return;
    const Vec2 area = mVideoPlayer->GetNode().Size();
    Node& button = mCloseBtn->GetNode();
    button.SetAnchoredPosition(-kCloseInset - (area - mVideoPlayer->FittedSize(area)) / 2.0f);
    button.SetActive(true);
}

void MoreGameViewSplash::OnClickClose() {
    Close();
    std::exchange(onClosed, nullptr)();
}
