/*
 * Sends each touch as separate input events with a frame run after each, so the game meets press,
 * movement and release one at a time.
 */
#include "playtest/touch/Finger.h"

#include "engine/input/Input.h"

namespace {

constexpr double kRestSeconds = 0.4;

} // namespace

void Finger::Tap(Vec2 point) {
    Press(point);
    LetGo(point);
}

void Finger::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    Slide(from, to, seconds);
    LetGo(to);
}

void Finger::DragAndRest(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    Slide(from, to, seconds);
    mPlayer.RunSeconds(kRestSeconds);
    LetGo(to);
}

void Finger::PressBackKey() {
    Input::ReleaseBackKey();
    mPlayer.RunFrame();
}

void Finger::Press(Vec2 point) {
    Input::Press(point);
    mPlayer.RunFrame();
}

void Finger::Slide(Vec2 from, Vec2 to, double seconds) {
    // Even a drag of zero seconds gets one step, or the finger would never move.
    const long stepCount = std::max(1L, Player::FramesIn(seconds));
    // Starts at 1 because Press has already put the finger at the start; four steps give 0.25,
    // 0.5, 0.75 and exactly 1.
    for (long step = 1; step <= stepCount; ++step) {
        Input::Move(glm::mix(from, to, static_cast<float>(step) / stepCount));
        mPlayer.RunFrame();
    }
}

void Finger::LetGo(Vec2 point) {
    Input::Release(point);
    mPlayer.RunFrame();
}
