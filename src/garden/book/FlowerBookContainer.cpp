#include "garden/book/FlowerBookContainer.h"

#include "engine/core/Screen.h"
#include "engine/resources/Attributes.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Timer.h"
#include "garden/book/FlowerBookPage.h"

using namespace GameFramework;

namespace {

// The book has landed by then.
constexpr float kFirstRevealDelay = 0.5f;
// The page turner switches dragging off on its own first frame.
constexpr unsigned kFramesUntilInput = 2;
// Units of a left-hand page that must be in view for its meadow to say something; with less, only a sliver of it
// would show, in which nothing is whole, so the page shows the narrow picture that stands by the spine instead.
constexpr float kLeastViewOfMeadow = 120;

} // namespace

// Each collection is shown on a page of its own, so a book that is short of one could not even open.
void FlowerBookContainer::Check(const Attributes& in) {
    const std::size_t types = FlowerAchievementInfo::Types().size();
    if (mBook && mBook->papers.size() < types)
        in.Report(fmt::format("The book has {} pages for {} flower types (FlowerAchievementTypeArray)",
                              mBook->papers.size(), types));
}

void FlowerBookContainer::OnCreated() {
    mBook->OnFlip += {this, &FlowerBookContainer::OnFlip};
    // The last page has nothing behind it.
    mBook->EndFlippingPaper = PaperCount() - 2;
    prevBtn->onClick += {this, &FlowerBookContainer::OnClickPrev};
    nextBtn->onClick += {this, &FlowerBookContainer::OnClickNext};
    closeBtn->onClick += {this, &FlowerBookContainer::OnClickClose};
    SetInputEnabled(false);
}

void FlowerBookContainer::Init(const FlowerAchievementInfo::List& collections) {
    for (int paper = 0; paper < std::ssize(collections); ++paper)
        Page(paper).Init(collections[paper]);
    FitLeftPagesToScreen();
}

// The book is wider than the screen and lies with its right-hand page in view; how much of the left-hand pages the
// screen shows is the way from its left edge to the spine.
void FlowerBookContainer::FitLeftPagesToScreen() {
    const Node& screen = *GetNode().Parent();
    const float screenLeft = screen.ToWorld(screen.LocalRect().min).x;
    const float inView = (ccSpine->WorldPosition().x - screenLeft) * Screen::kUnitsPerWorldUnit;
    const bool isNarrow = inView < kLeastViewOfMeadow;
    std::vector<Ref<Node>> leftPages{ccFirstScene.Get()};
    for (const Paper& paper : mBook->papers)
        leftPages.push_back(paper.Back);
    for (const Ref<Node>& page : leftPages) {
        page->Find("Scene")->SetActive(!isNarrow);
        page->Find("Strip")->SetActive(isNarrow);
    }
}

void FlowerBookContainer::OnFirstFrame() {
    for (int paper = 0; paper < PaperCount(); ++paper) {
        if (Page(paper).NeedsReveal()) {
            ShowPaper(paper);
            Timer::Instance().Add(kFirstRevealDelay, {this, &FlowerBookContainer::OnFlip});
            return;
        }
    }
    Timer::Instance().DelayFrame(kFramesUntilInput, {this, &FlowerBookContainer::EnableInput});
}

void FlowerBookContainer::ShowPaper(int paper) {
    mBook->SetCurrentPaper(paper);
    ShowPlace();
}

FlowerBookPage& FlowerBookContainer::Page(int paper) const {
    return *mBook->papers.at(paper).Front->Get<FlowerBookPage>();
}

void FlowerBookContainer::ShowPlace() {
    const int paper = mBook->CurrentPaper();
    ccBottom->Child(paper)->Get<Toggle>()->SetOn(true);
    prevBtn->GetNode().SetActive(paper > 0);
    nextBtn->GetNode().SetActive(paper < PaperCount() - 1);
}

void FlowerBookContainer::OnFlip() {
    ShowPlace();
    FlowerBookPage& page = Page(mBook->CurrentPaper());
    SetInputEnabled(!page.NeedsReveal());
    if (page.NeedsReveal())
        Timer::Instance().Add(page.Reveal(), {this, &FlowerBookContainer::EnableInput});
}

void FlowerBookContainer::SetInputEnabled(bool isEnabled) {
    mBook->interactable = isEnabled;
    for (const Ref<CustomButton>& button : {prevBtn.Get(), nextBtn.Get(), closeBtn.Get()})
        button->GetNode().Get<Image>()->SetRaycastTarget(isEnabled);
}

// The book itself refuses a turn or a drag while a page is in the air, and at either end.
void FlowerBookContainer::OnClickPrev() {
    mAutoFlip->FlipLeftPage();
}

void FlowerBookContainer::OnClickNext() {
    mAutoFlip->FlipRightPage();
}

void FlowerBookContainer::OnClickClose() {
    onHide();
    GetNode().Destroy();
}
