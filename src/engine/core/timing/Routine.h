#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

// What a routine waits for between two steps.
class Wait {
public:
    // The engine looks at routines twice a frame.
    enum class Moment { AfterTicks, AfterDrawing };

    static Wait NextFrame() { return Seconds(0); }
    static Wait EndOfFrame();
    static Wait Seconds(float gameSeconds);

    bool IsOver(Moment moment) const;

private:
    Moment mMoment = Moment::AfterTicks;
    std::uint64_t mFirstFrame = 0;
    double mGameTime = 0;
};

// A function that runs in steps over several frames. It may await a Wait or another routine, and it is started with
// Behaviour::StartRoutine. Take parameters by value, and never make a routine of a lambda with captures: neither a
// reference nor a capture outlives the first step.
//
//     Routine Door::Close() {
//         co_await Wait::Seconds(0.3f);
//         GetNode().SetActive(false);
//     }
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool IsDone() const { return mCoroutine.done(); }
    void RunFirstStep() { mCoroutine.resume(); }
    // Runs the next step if its wait is over.
    void Continue(Wait::Moment moment);

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : mCoroutine(coroutine) {}

    std::coroutine_handle<promise_type> mCoroutine;
};

struct Routine::promise_type {
    Wait wait;
    Routine* inner = nullptr;

    struct InnerAwaiter {
        bool isDone;
        bool await_ready() const { return isDone; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    // The awaited routine is a temporary in the awaiting one's frame, so it lives until the wait is over.
    InnerAwaiter await_transform(Routine&& routine) {
        routine.RunFirstStep();
        inner = routine.IsDone() ? nullptr : &routine;
        return {routine.IsDone()};
    }
};
