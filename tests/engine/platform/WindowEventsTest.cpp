/*
 * Pushes SDL events into the queue and checks what the input, two buttons and the app make of
 * them. Each report is passed on and followed by a frame, so a press and its release fall into
 * different frames. The window is wider than the picture, which leaves bars at the sides where a
 * finger can be without touching the canvas.
 */
#include "engine/platform/WindowEvents.h"

#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/ui/Button.h"
#include "support/PixelTest.h"

#include <SDL.h>

namespace {

// A wide window, so that its points differ from the screen's by the bars as well as by the direction of y.
class WindowEventsTest : public PixelTest {
protected:
    // These are fractions of the window with y counted from the top, as SDL reports fingers. In a
    // window of 800 by 400 this one is 264 points from the left and 8 from the top.
    static constexpr Vec2 kTopLeftButton{0.33f, 0.02f};
    static constexpr Vec2 kBottomRightButton{0.67f, 0.98f};
    static constexpr Vec2 kBar{0.02f, 0.02f};

    WindowEventsTest() : PixelTest({800, 400}) {
        const Ref<Node> canvas = BuildOnCanvas(R"(<Raycaster/>
            <node name="A" anchor="top-left" pivot="top-left" size="100"><Image/><Button/></node>
            <node name="B" anchor="bottom-right" pivot="bottom-right" size="100"><Image/><Button/></node>)");
        // Each button adds its own letter, so the string tells both which were clicked and in what
        // order.
        for (const char* name : {"A", "B"})
            canvas->Find(name)->Get<Button>()->onClick += [this, name] { mClicked += name; };
        RunFrames();
    }

    void Report(SDL_Event event) {
        SDL_PushEvent(&event);
        mEvents.PassOn();
        RunFrames();
    }

    void ReportFinger(Uint32 type, SDL_FingerID finger, Vec2 place) {
        Report({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = place.x, .y = place.y}});
    }

    WindowEvents mEvents{*mWindow, *mEngine};
    std::string mClicked;
};

TEST_F(WindowEventsTest, EachFingerClicksWhatItIsOn) {
    ReportFinger(SDL_FINGERDOWN, 0, kTopLeftButton);
    ReportFinger(SDL_FINGERDOWN, 1, kBottomRightButton);
    ReportFinger(SDL_FINGERUP, 1, kBottomRightButton);
    ReportFinger(SDL_FINGERUP, 0, kTopLeftButton);
    // The fingers lift in the reverse order of their presses, so each click must come from its own
    // finger's release.
    EXPECT_EQ(mClicked, "BA");

    ReportFinger(SDL_FINGERDOWN, 2, kTopLeftButton);
    ReportFinger(SDL_FINGERMOTION, 2, kBar);
    ReportFinger(SDL_FINGERUP, 2, kBar);
    // The finger slid off before it was lifted, so no letter is added. Its release on the bar must
    // still end the hold.
    EXPECT_EQ(mClicked, "BA");
    EXPECT_FALSE(Input::IsAnyPointerHeld());
}

TEST_F(WindowEventsTest, LosingTheFocusEndsAPressWithoutAClick) {
    ReportFinger(SDL_FINGERDOWN, 0, kTopLeftButton);
    Report({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // The press has already been ended by the loss of focus, so this release finds nothing to
    // click.
    ReportFinger(SDL_FINGERUP, 0, kTopLeftButton);
    EXPECT_EQ(mClicked, "");
}

TEST_F(WindowEventsTest, EscapeIsTheBackKeyForOneFrameAndClosingQuits) {
    Report({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    // Pressing Escape is not enough, as the back key counts on its release.
    EXPECT_FALSE(Input::WasBackKeyReleased());
    Report({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(Input::WasBackKeyReleased());
    Report({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_SPACE}}});
    // The flag has lapsed with the new frame, and the release of another key does not set it
    // again.
    EXPECT_FALSE(Input::WasBackKeyReleased());

    Report({.type = SDL_QUIT});
    EXPECT_TRUE(App::IsQuitRequested());
}

} // namespace
