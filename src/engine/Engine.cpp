/*
 * Runs the frame in a fixed order and sets up and clears the static state of the engine's parts,
 * which outlives an Engine object. Input comes before the ticks, and ticks and tweens come before
 * layout and drawing. Saves made during a frame, a quit, or a change of focus or pause are held
 * together and written as one.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/core/timing/Time.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/Settings.h"
#include "engine/text/Text.h"
#include "engine/text/fonts/GlyphPages.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"

#include <utility>

namespace {

constexpr double kSaveRetrySeconds = 5;

double sNextSaveRetry = 0;

void RetryFailedSaves() {
    // Counted from this attempt, not from the last due time: a retry at 12 s makes the next one
    // due at 17 s.
    sNextSaveRetry = Time::Real() + kSaveRetrySeconds;
    SaveFiles::Retry();
}

} // namespace

Engine::Engine() {
    Time::Reset();
    sNextSaveRetry = 0;
    Input::Reset();
    Audio::SetPaused(false);
    RegisterEngineBehaviours();
}

Engine::~Engine() {
    {
        // What the quit and the last destructions save reaches the disk as one.
        const SaveFiles::Together atQuit;
        // Behaviours hear of the quit while the whole world still stands; destruction follows. The
        // block then ends, so the grouped saves are written before SaveFiles closes.
        World::TellQuit();
        World::DestroyEverything();
    }
    SaveFiles::Close();
    Settings::Close();
    Scheduler::Clear();
    Tween::Clear();
    Scenes::Reset();
    GlyphPages::Clear();
    Text::SetLanguage(std::nullopt);
    Resources::UnmountAll();
}

void Engine::RunFrame(double seconds, bool shouldDraw) {
    {
        // Whatever a frame saves reaches the disk as one, at its end.
        const SaveFiles::Together together;
        RunFrameWork(seconds, shouldDraw);
    }
    // Only now, so that no file that this frame wrote can reach the disk before the settings that go with it.
    if (Time::Real() >= sNextSaveRetry)
        RetryFailedSaves();
}

void Engine::RunFrameWork(double seconds, bool shouldDraw) {
    // During a pause the exchange is not reached, so the flag lasts until the first frame after
    // it. It also catches a pause that began and ended between two frames, which mIsPaused alone
    // would miss.
    Time::Advance(seconds, /*followsPause=*/mIsPaused || std::exchange(mWasPausedSinceFrame, false));
    Scenes::ContinueLoading();
    WebRequest::PollAll();
    Input::Dispatch();

    RunFixedSteps();
    World::Run(Phase::Tick);
    Scheduler::RunDueCalls();
    Scheduler::ContinueRoutines(Wait::Moment::AfterTicks);
    Tween::AdvanceAll();
    World::Run(Phase::Animate);
    World::Run(Phase::LateTick);
    // What the ticks and animations destroyed goes before layout, so that it takes no space and is
    // not drawn.
    World::DestroyPending();

    Layout::Settle();
    if (shouldDraw)
        Renderer::DrawFrame();
    GlyphPages::Trim();

    Scheduler::ContinueRoutines(Wait::Moment::AfterDrawing);
    // Routines that ran after drawing may have destroyed more, so pending nodes are handled again
    // before memory is freed.
    World::DestroyPending();
    World::FreeDestroyed();
}

void Engine::RunFixedSteps() {
    // Catches up in whole steps and shows the rest as a fraction. With a step of 0.02 s and 0.05 s
    // to cover, two steps run, 0.01 s is left, and Physics::Show gets 0.5.
    while (Time::HasReached(Time::Now(), mFixedTime + Time::kFixedStep)) {
        mFixedTime += Time::kFixedStep;
        World::Run(Phase::FixedTick);
        Physics::Step(Time::kFixedStep);
    }
    Physics::Show(static_cast<float>(Time::Now() - mFixedTime) / Time::kFixedStep);
}

void Engine::SetFocus(bool hasFocus) {
    // A repeated report of the same state stops here, so behaviours hear of real changes only.
    if (std::exchange(mHasFocus, hasFocus) == hasFocus)
        return;
    const SaveFiles::Together together;
    World::TellFocus(hasFocus);
    if (hasFocus)
        return;
    // Once focus is lost the release of a held pointer may never arrive, so the pointers are ended
    // here.
    Input::CancelPointers();
    Settings::Save();
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(mIsPaused, isPaused) == isPaused)
        return;
    const SaveFiles::Together together;
    Audio::SetPaused(isPaused);
    // Set on pausing and left alone on resuming; the next unpaused frame clears it.
    if (isPaused)
        mWasPausedSinceFrame = true;
    World::TellPause(isPaused);
    // Saved after TellPause, so that settings changed by its listeners are included.
    if (isPaused)
        Settings::Save();
}
