/*
 * Runs the real main loop for five frames, two of them late, and checks when each one is shown.
 * The pacer, the replaced presenter and the callback after the first frame all write into one
 * diary, whose text gives the order of events. The frame rate, presenter and quit request are
 * shared by the process, so the fixture undoes them at its end.
 */
#include "engine/platform/MainLoop.h"

#include "engine/platform/App.h"
#include "engine/render/Renderer.h"
#include "support/PixelTest.h"

#include <set>
#include <thread>

namespace {

// At a slow pace, so that a frame that keeps up does so by far.
constexpr int kFramesPerSecond = 10;
// At ten frames a second a frame has 100 ms, so this delay misses the next one as well.
constexpr std::chrono::milliseconds kLate{250};

// Writes down each frame, takes too long over some, and asks to quit after the last.
class Pacer : public Behaviour {
public:
    Pacer(std::string& diary, std::set<int> lateFrames, int frameCount)
        : mDiary(diary), mLateFrames(std::move(lateFrames)), mFrameCount(frameCount) {}

private:
    void Tick() override {
        mDiary += fmt::format("frame{} ", ++mFrame);
        if (mLateFrames.contains(mFrame))
            std::this_thread::sleep_for(kLate);
        if (mFrame == mFrameCount)
            App::Quit();
    }

    std::string& mDiary;
    std::set<int> mLateFrames;
    int mFrameCount;
    int mFrame = 0;
};

class MainLoopTest : public PixelTest {
protected:
    MainLoopTest() : mFrameRate(App::TargetFrameRate()) {
        App::SetTargetFrameRate(kFramesPerSecond);
        Renderer::SetPresenter([this] { mDiary += "shown "; });
    }

    ~MainLoopTest() override {
        // The presenter refers to this fixture and must not outlast it.
        Renderer::SetPresenter({});
        App::onOpenUrl.Clear();
        // The pacer's request to quit would otherwise still stand for a later test.
        App::WithdrawQuit();
        App::SetTargetFrameRate(mFrameRate);
    }

    std::string mDiary;

private:
    int mFrameRate;
};

TEST_F(MainLoopTest, AFrameInTimeShowsAtOnceAndALateOneOnceTheNextIsComposed) {
    Build(R"(<node name="Pacer"/>)")->Add<Pacer>(mDiary, std::set{1, 3}, 5);
    MainLoop loop(*mWindow, *mEngine);
    loop.AfterFirstFrame([this] { mDiary += "after "; });
    loop.Run();
    // Frame 3 is late and waits until frame 4 is composed, then both are shown in a row. Frame 5
    // asks to quit but is still shown.
    EXPECT_EQ(mDiary, "frame1 shown after frame2 shown frame3 frame4 shown shown frame5 shown ")
        << "the first shows at once although it is late, as it has nothing to overlap, and what waits for it follows "
           "once";
}

} // namespace
