#pragma once

#include "framework/book/CurlBook.h"

class Blueprint;

namespace GameFramework {

class PageFlipper {
public:
    // Carries the corner over the spine in an arc. Answers false, and calls nothing, when the book refuses the turn.
    static bool FlipPage(CurlBook& book, float duration, FlipMode mode, Callback finish = nullptr);
};

// Turns a book's pages on request or by the clock, one at a time. It switches the book's own input off at the start.
class AutoFlip : public Behaviour {
public:
    // The book on its own node, unless another is given.
    Ref<CurlBook> ControledBook;
    FlipMode Mode = FlipMode::RightToLeft;
    float PageFlipTime = 1;
    float DelayBeforeStart = 0;
    float TimeBetweenPages = 5;
    bool AutoStartFlip = true;

    // Ignored at the ends and while the book is turning, which includes a page that falls back without OnFlip.
    void FlipRightPage() { PageFlipper::FlipPage(*ControledBook, PageFlipTime, FlipMode::RightToLeft); }
    void FlipLeftPage() { PageFlipper::FlipPage(*ControledBook, PageFlipTime, FlipMode::LeftToRight); }

    // It stops, and disables itself, at the end of the book.
    void StartFlipping();
    void StopFlipping() { flippingStarted = false; }

    void Read(Attributes& in) override;
    void OnFirstFrame() override;
    void Tick() override;

private:
    void TurnOrStop();

    bool flippingStarted = false;
    float elapsedTime = 0;
    float nextPageCountDown = 0;
};

// Adds papers to a book while it is open.
class AddDynamicPages : public Behaviour {
public:
    std::shared_ptr<Blueprint> FrontPageBlueprint;
    std::shared_ptr<Blueprint> BackPageBlueprint;

    void AddPaper(CurlBook& book) const;

    void Read(Attributes& in) override;
};

} // namespace GameFramework
