// The book at rest: its parts and its two stacks of pages.

#include "framework/book/CurlBook.h"

#include "engine/core/errors/Log.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/resources/Attributes.h"
#include "framework/input/UiEvent.h"

#include <algorithm>

namespace GameFramework {

namespace {

// Pages are hidden by transparency and stay active. Each page needs a CanvasGroup, which is used
// here without a test, and a hidden page also lets pointer events through.
void SetPageShown(Node& page, bool isShown) {
    CanvasGroup& group = *page.Get<CanvasGroup>();
    group.SetAlpha(isShown ? 1 : 0);
    group.SetBlocksRaycasts(isShown);
}

} // namespace

void BookUtility::ShowPage(Node& page) {
    SetPageShown(page, true);
}

void BookUtility::HidePage(Node& page) {
    SetPageShown(page, false);
    page.SetSiblingIndex(0);
}

// Position and rotation are matched in the world, but the scale is copied as the local one, so the
// sizes agree only under parents of equal scale.
void BookUtility::CopyTransform(const Node& from, Node& to) {
    to.SetWorldPosition(from.WorldPosition());
    to.SetWorldRotation(from.WorldRotation());
    to.SetScale(from.Scale());
}

void CurlBook::Read(Attributes& in) {
    const std::pair<const char*, Ref<Node>*> parts[] = {{"BookPanel", &BookPanel},
                                                        {"ClippingPlane", &ClippingPlane},
                                                        {"LeftPageTransform", &LeftPageTransform},
                                                        {"RightPageTransform", &RightPageTransform},
                                                        {"LeftPageShadow", &LeftPageShadow},
                                                        {"RightPageShadow", &RightPageShadow},
                                                        {"Shadow", &Shadow},
                                                        {"ShadowLTR", &ShadowLTR}};
    // The parts are looked up by name from the book's node, and each missing one is reported
    // separately, so one load lists them all.
    for (const auto& [name, part] : parts)
        if (!(*part = GetNode().Find(name)))
            in.Report(fmt::format("the book lacks its node \"{}\"", name));
    in.Read("leftCorner", mLeftCorner);
    in.Read("rightCorner", mRightCorner);
    in.ReadChildren("paper", [this](Attributes& element) {
        Paper& paper = papers.emplace_back();
        element.Require("front", paper.Front);
        element.Require("back", paper.Back);
    });
    in.Read("currentPaper", currentPaper);
    in.Read("StartFlippingPaper", StartFlippingPaper);
    in.Read("EndFlippingPaper", EndFlippingPaper);
    in.Read("interactable", interactable);
    in.Read("enableShadowEffect", enableShadowEffect);
    in.Read("hasTransparentPages", hasTransparentPages);
    in.Read("flipMinDistance", flipMinDistance);
}

void CurlBook::OnFirstFrame() {
    if (!GetNode().GetAbove<Canvas>())
        Log::Error("Book Must be a child to canvas diectly or indirectly");
    // The corners are optional, and one that is absent is skipped. Both share the same release
    // handler and differ only in which page a drag takes hold of.
    for (const Ref<UiEvent>& corner : {mLeftCorner, mRightCorner}) {
        if (!corner)
            continue;
        const auto grab = corner == mLeftCorner ? &CurlBook::OnMouseDragLeftPage : &CurlBook::OnMouseDragRightPage;
        corner->onBeginDrag += {this, [this, grab](PointerEvent&) { (this->*grab)(); }};
        corner->onPointerUp += {this, [this](PointerEvent&) { OnMouseRelease(); }};
    }
    SizeParts();
    UpdatePages();
}

// The plane and the shadows are large enough for any fold. A shadow hangs on the lower corner of its page at the spine.
void CurlBook::SizeParts() {
    // The panel holds two pages side by side. For a panel of 800 by 600 a page is 400 by 600 with
    // a diagonal of about 721, so a shadow is about 921 long and the plane is 1400 by 1800.
    const Vec2 page = BookPanel->Size() * Vec2(0.5f, 1);
    const float length = page.x / 2 + glm::length(page);
    ClippingPlane->SetSize({2 * page.x + page.y, 3 * page.y});
    for (const Ref<Node>& shadow : {LeftPageShadow, RightPageShadow, Shadow, ShadowLTR}) {
        // A side of 1 hangs the shadow by its right edge, for a page left of the spine, and 0 by
        // its left edge. The pivot lies half a page width above the shadow's lower end, so in the
        // example 200 units reach below the corner and 721 above it.
        const float side = shadow == LeftPageShadow || shadow == Shadow ? 1 : 0;
        shadow->SetAnchors({side, 0}, {side, 0});
        shadow->SetPivot({side, page.x / 2 / length});
        shadow->SetSize({page.x, length});
    }
}

void CurlBook::SetCurrentPaper(int paper) {
    if (paper == currentPaper)
        return;
    // The turn has to end before currentPaper changes, since UpdatePages works out the stacks from
    // both.
    if (IsTurning())
        GiveUpTurn();
    // currentPaper is the paper on top of the right stack, so one past the end is valid and means
    // that every paper in the range lies on the left. With a range of 0 to 2 the result is 0 to 3.
    currentPaper = std::max(StartFlippingPaper, std::min(paper, EndFlippingPaper + 1));
    UpdatePages();
}

void CurlBook::UpdatePages() {
    for (const Paper& paper : papers) {
        for (const Ref<Node>& page : {paper.Front, paper.Back}) {
            // The two pages in the middle of a turn keep the parent and place that the turn gave
            // them.
            if (IsTurning() && (page == Left || page == Right))
                continue;
            page->SetParent(BookPanel);
            BookUtility::HidePage(*page);
        }
    }
    // Each stack is laid from its top down. The paper that is being turned belongs to neither.
    const int count = static_cast<int>(papers.size());
    // With currentPaper at 3, the left stack is topped by the back of paper 2 at rest. During a
    // turn paper 2 is the one in the air, so the stack starts at paper 1. The upper bound covers a
    // currentPaper beyond the list.
    const int previous = std::min(currentPaper - (IsTurning() ? 2 : 1), count - 1);
    // Opaque pages hide what lies beneath, so one page per stack is enough. Transparent ones need
    // the whole stack.
    const int depth = hasTransparentPages ? count : 1;
    for (int i = previous; i >= 0 && i > previous - depth; --i)
        LayPage(*papers[i].Back, *LeftPageTransform);
    for (int i = currentPaper; i < count && i < currentPaper + depth; ++i)
        LayPage(*papers.at(i).Front, *RightPageTransform);

    LayStillShadow(*LeftPageShadow, previous >= 0 ? papers[previous].Back : nullptr);
    LayStillShadow(*RightPageShadow, currentPaper < count ? papers[currentPaper].Front : nullptr);
}

void CurlBook::LayPage(Node& page, const Node& place) {
    BookUtility::ShowPage(page);
    // Every page goes to the first sibling place, which pushes those laid earlier up by one. This
    // is why the stacks are laid from the top down.
    page.SetSiblingIndex(0);
    // With the pivot in the lower left corner, the position below is that corner of the place,
    // whatever pivot the place itself has.
    page.SetPivot(Vec2(0));
    // Not by way of the world, where a book that is scaled to nothing has no places.
    page.SetLocalPosition(place.LocalPosition() + place.LocalRect().min);
    page.SetRotation(place.Rotation());
    page.SetScale(place.Scale());
}

void CurlBook::LayStillShadow(Node& shadow, Ref<Node> page) {
    const bool isShown = enableShadowEffect && page;
    shadow.SetActive(isShown);
    // The shadow becomes a child of the page it falls on. Without a page, or with shadows switched
    // off, it returns to the panel so that it does not stay attached to an earlier page.
    shadow.SetParent(isShown ? page : BookPanel);
    shadow.SetAnchoredPosition(Vec2(0));
    shadow.SetRotation(0);
}

} // namespace GameFramework
