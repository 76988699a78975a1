/*
 * Turns pages of a CurlBook without a pointer, by feeding it the drag points a hand would have
 * made. PageFlipper animates a single turn, AutoFlip repeats such turns on a countdown until the
 * book refuses one, and AddDynamicPages appends papers.
 */
#include "framework/book/AutoFlip.h"

#include "engine/core/timing/Time.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/Blueprint.h"
#include "engine/tween/Tween.h"

namespace GameFramework {

bool PageFlipper::FlipPage(CurlBook& book, float duration, FlipMode mode, Callback finish) {
    constexpr float kLiftedAt = 0.99f;
    const bool isForward = mode == FlipMode::RightToLeft;
    const Vec2 start = isForward ? book.EndBottomRight() : book.EndBottomLeft();
    // From 1 at the first corner to -1 at the other; a parabola that touches the middle of the spine.
    const auto arc = [start](float share) { return Vec2(start.x * share, start.y * share * share); };
    if (!(isForward ? book.DragRightPageToPoint(arc(kLiftedAt)) : book.DragLeftPageToPoint(arc(kLiftedAt))))
        return false;

    const auto pull = [&book, arc, isForward](float share) {
        isForward ? book.UpdateBookRTLToPoint(arc(share)) : book.UpdateBookLTRToPoint(arc(share));
    };
    // The book's own Flip is attached before the caller's finish.
    Tween::To(
        book, [] { return 1.f; }, pull, -1.f, duration)
        .SetEase(Ease::Linear)
        .OnComplete({&book, &CurlBook::Flip})
        .OnComplete(std::move(finish));
    return true;
}

void AutoFlip::Read(Attributes& in) {
    in.Read("ControledBook", ControledBook);
    in.Read("Mode", Mode, {"RightToLeft", "LeftToRight"});
    in.Read("PageFlipTime", PageFlipTime);
    in.Read("DelayBeforeStart", DelayBeforeStart);
    in.Read("TimeBetweenPages", TimeBetweenPages);
    in.Read("AutoStartFlip", AutoStartFlip);
}

void AutoFlip::OnFirstFrame() {
    if (!ControledBook)
        ControledBook = GetNode().Get<CurlBook>();
    ControledBook->interactable = false;
    if (AutoStartFlip)
        StartFlipping();
}

void AutoFlip::StartFlipping() {
    flippingStarted = true;
    elapsedTime = nextPageCountDown = 0;
    // TurnOrStop disables the behaviour at the end of the book, so a restart has to enable it
    // again.
    SetEnabled(true);
}

void AutoFlip::Tick() {
    if (!flippingStarted || (elapsedTime += Time::Delta()) <= DelayBeforeStart)
        return;
    if (nextPageCountDown < 0) {
        TurnOrStop();
        // This tick's delta is added because it is subtracted again just below. With the default
        // times, 1 + 5 leaves a full 6 seconds.
        nextPageCountDown = PageFlipTime + TimeBetweenPages + Time::Delta();
    }
    nextPageCountDown -= Time::Delta();
}

void AutoFlip::TurnOrStop() {
    // A book that is still turning counts as success, so the next attempt waits another interval.
    // Only a refused turn stops the clock.
    if (ControledBook->IsTurning() || PageFlipper::FlipPage(*ControledBook, PageFlipTime, Mode))
        return;
    StopFlipping();
    SetEnabled(false);
}

void AddDynamicPages::Read(Attributes& in) {
    in.Require("FrontPageBlueprint", FrontPageBlueprint);
    in.Require("BackPageBlueprint", BackPageBlueprint);
}

void AddDynamicPages::AddPaper(CurlBook& book) const {
    book.papers.push_back(
        {FrontPageBlueprint->Instantiate(book.GetNode()), BackPageBlueprint->Instantiate(book.GetNode())});
    // The range ends at the index of the last paper, so adding a third paper sets it to 2.
    // UpdatePages then moves the new pages under BookPanel and lays or hides them.
    book.EndFlippingPaper = static_cast<int>(book.papers.size()) - 1;
    book.UpdatePages();
}

} // namespace GameFramework
