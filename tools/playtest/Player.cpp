/*
 * Starts the game in an off-screen window and moves it on frame by frame, each worth a sixtieth of
 * a second of game time however long it really takes. RunSeconds and RunUntil both come down to
 * RunFrame, where the hooks are called and the costs are gathered. Picture draws without running a
 * frame, but its draw calls count in the same statistics.
 */
#include "playtest/Player.h"

#include "Game.h"
#include "engine/audio/Audio.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/errors/Failure.h"
#include "engine/core/timing/LocalClock.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/App.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Layout.h"

#include <cmath>
#include <thread>

namespace {

void StoreSettings(const Options& options) {
    for (const auto& [key, value] : options.settings) {
        // The value alone decides the type: 5 is stored as a number, "on" as text.
        if (const std::optional<int> whole = ParseNumber<int>(value))
            Settings::SetInt(key, *whole);
        else
            Settings::SetString(key, value);
    }
    Settings::Save();
}

GameSetup SetupFrom(const Options& options) {
    // The callback holds a reference to the options, so they must still exist when the game calls
    // it.
    GameSetup setup{.dataFolder = options.dataFolder,
                    .language = LanguageOfLocale(options.locale),
                    .moreContent = {options.moreContent.begin(), options.moreContent.end()},
                    .beforeFirstScene = [&options] { StoreSettings(options); }};
    if (!options.firstScene.empty())
        setup.firstScene = options.firstScene;
    return setup;
}

} // namespace

long Player::FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.02 seconds are 1.2 frames, so one.
    return std::lround(seconds * kFramesPerSecond);
}

// Members are built in the order of their declaration, so the data folder is locked before the
// window and the engine exist, and released after they are gone. The driver's own random stream
// gets the seed's complement, so that it starts from another seed than the game.
Player::Player(const Options& options, ErrorWatch& errors)
    : mLock(options.dataFolder), mWindow({.title = kGameTitle, .size = options.size, .isOffScreen = true}),
      mErrors(errors), mChance(~options.seed), mDrawsEveryFrame(options.drawsEveryFrame) {
    // Window size, chance and clock are set before StartGame, so that the game finds them in place
    // from its first moment.
    Screen::SetWindowSize(mWindow.PixelSize());
    Random::Seed(options.seed);
    LocalClock::Set(options.clock);
    StartGame(SetupFrom(options));
}

void Player::RunFrame() {
    if (App::IsQuitRequested())
        return;
    beforeFrame();
    const auto start = std::chrono::steady_clock::now();
    mEngine.RunFrame(1.0 / kFramesPerSecond, mDrawsEveryFrame);
    if (mDrawsEveryFrame) {
        Renderer::ShowFrame();
        mStats.AddDrawing(Renderer::DrawCallCount());
    }
    // Taken before the hook and the sleep below, so that neither counts as a cost of the frame.
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    afterFrame(time.count());
    mStats.AddFrame(time);
    // A server takes real time to answer, and so does the sound device.
    if (WebRequest::IsAnyUnderWay() || mIsListening)
        std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / kFramesPerSecond));
}

void Player::Listen() {
    if (!Audio::Open())
        throw Failure("there is no sound device");
    mIsListening = true;
}

void Player::Minimise(double seconds) {
    mEngine.SetPaused(true);
    if (mIsListening)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    mEngine.SetPaused(false);
}

void Player::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Player::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the frames left, so it may still come true through the very
    // last frame, and with zero seconds it is tested once without running any.
    for (long framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0 || App::IsQuitRequested())
            return false;
        RunFrame();
    }
    return true;
}

Bitmap Player::Picture() {
    Layout::Settle();
    Renderer::DrawFrame();
    mStats.AddDrawing(Renderer::DrawCallCount());
    return Renderer::ReadWindow();
}
