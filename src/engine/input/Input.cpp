/*
 * Queues what the pointers report and plays it out when Dispatch runs. The reporting calls touch
 * only the queue; Dispatch takes it whole and turns each pointer report into a step of the Gesture
 * that belongs to it. A press adds an entry to the held list, and a release or a cancel removes
 * it, so that list tells which pointers are down.
 */
#include "engine/input/Input.h"

#include "engine/input/Gesture.h"

#include <algorithm>
#include <list>
#include <utility>
#include <vector>

namespace {

struct Report {
    enum class Kind { Press, Move, Release, Wheel, BackKey, Cancel };

    Kind kind;
    Vec2 point{0};
    PointerId pointer{};
    Vec2 notches{0};
};

struct HeldPointer {
    PointerId id;
    Gesture gesture;
};

struct State {
    std::vector<Report> reports;
    std::list<HeldPointer> held;
    Vec2 position{0};
    bool wentDown = false;
    bool wasBackKeyReleased = false;
    bool isMultiTouch = true;
};

State sState;

auto FindHeld(PointerId id) {
    return std::ranges::find(sState.held, id, &HeldPointer::id);
}

void OnMove(const Report& report) {
    // With nothing held, any move sets the position. Otherwise only the device that has been held
    // longest does, so a second finger leaves it alone.
    if (sState.held.empty() || sState.held.front().id.device == report.pointer.device)
        sState.position = report.point;
    for (HeldPointer& pointer : sState.held)
        if (pointer.id.device == report.pointer.device)
            pointer.gesture.Move(report.point);
}

void OnPress(const Report& report) {
    // Its release has been lost on the way.
    if (const auto stale = FindHeld(report.pointer); stale != sState.held.end()) {
        stale->gesture.Cancel();
        sState.held.erase(stale);
    }
    // An ignored press never enters the held list, so its release finds no entry and is dropped
    // too.
    if (!sState.held.empty() && !sState.isMultiTouch)
        return;
    if (sState.held.empty()) {
        sState.position = report.point;
        // Added with |= because a second press in the same frame, say of the right button after a
        // quick left click, must not wipe out the first.
        sState.wentDown |= report.pointer.button == PointerButton::Left;
    }
    sState.held.push_back({report.pointer, {}});
    sState.held.back().gesture.Press(report.point, report.pointer.button);
}

void OnRelease(const Report& report) {
    const auto pointer = FindHeld(report.pointer);
    if (pointer == sState.held.end())
        return;
    // Brings the gesture to the release point first, so the last stretch still counts as a drag
    // before Up.
    OnMove(report);
    pointer->gesture.Release();
    sState.held.erase(pointer);
}

void OnCancel() {
    // The list is emptied before the gestures are cancelled, so their handlers already find no
    // pointer held. In OnRelease the entry goes only after the handlers have run.
    for (HeldPointer& pointer : std::exchange(sState.held, {}))
        pointer.gesture.Cancel();
}

void OnWheel(const Report& report) {
    if (sState.held.empty())
        Gesture::TurnWheel(report.point, report.notches);
}

void OnReport(const Report& report) {
    switch (report.kind) {
    case Report::Kind::Press: return OnPress(report);
    case Report::Kind::Move: return OnMove(report);
    case Report::Kind::Release: return OnRelease(report);
    case Report::Kind::Wheel: return OnWheel(report);
    case Report::Kind::Cancel: return OnCancel();
    case Report::Kind::BackKey: sState.wasBackKeyReleased = true;
    }
}

} // namespace

void Input::Press(Vec2 point, PointerId pointer) {
    sState.reports.push_back({Report::Kind::Press, point, pointer});
}

void Input::Move(Vec2 point, PointerId pointer) {
    // A mouse reports many times a frame, and each step costs a hit test.
    auto& reports = sState.reports;
    // Only neighbouring moves of one pointer merge: 10, 20, 30 leaves just 30, and the gesture's
    // delta still spans the whole way. A press in between keeps the moves on both sides of it.
    if (!reports.empty() && reports.back().kind == Report::Kind::Move && reports.back().pointer == pointer)
        reports.pop_back();
    reports.push_back({Report::Kind::Move, point, pointer});
}

void Input::Release(Vec2 point, PointerId pointer) {
    sState.reports.push_back({Report::Kind::Release, point, pointer});
}

void Input::TurnWheel(Vec2 point, Vec2 notches) {
    sState.reports.push_back({Report::Kind::Wheel, point, {}, notches});
}

void Input::ReleaseBackKey() {
    sState.reports.push_back({Report::Kind::BackKey});
}

void Input::CancelPointers() {
    sState.reports.push_back({Report::Kind::Cancel});
}

Vec2 Input::Position() {
    return sState.position;
}

bool Input::WentDown() {
    return sState.wentDown;
}

bool Input::IsAnyPointerHeld() {
    return !sState.held.empty();
}

bool Input::WasBackKeyReleased() {
    return sState.wasBackKeyReleased;
}

void Input::SetMultiTouch(bool isOn) {
    sState.isMultiTouch = isOn;
}

void Input::Dispatch() {
    sState.wentDown = false;
    sState.wasBackKeyReleased = false;
    // The queue is emptied before delivery, so whatever a handler reports waits for the next
    // Dispatch.
    for (const Report& report : std::exchange(sState.reports, {}))
        OnReport(report);
}

void Input::Reset() {
    // Held gestures vanish without Up or EndDrag, and multi-touch is on again.
    sState = {};
}
