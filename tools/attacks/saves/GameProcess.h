#pragma once

#include "engine/storage/TemporaryFolder.h"

#include <sys/types.h>

#include <functional>
#include <string>

// A process that runs the game, so that an attack can watch it from outside and outlive it. A wait fails when the
// process crashed, hung or found a fault itself, and tells the end of its log.
class GameProcess {
public:
    explicit GameProcess(const std::function<void()>& play);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;

    // For the process itself: stands still until it is resumed.
    static void Pause();
    // For the process itself: it is making headway, so its time to count as hung starts again.
    static void ShowLife();

    // Answers false when the process has ended instead.
    bool AwaitPause();
    void Resume() const;
    void Signal(int signal) const;
    // Whether the process has a handler of its own for the signal now, as the system tells it.
    bool Catches(int signal) const;
    void Finish();
    // Answers false when the process had ended by itself.
    bool Kill();

    std::string Log() const;

private:
    int AwaitStatus(int options);
    void CheckEnd(int status) const;

    TemporaryFolder mLogFolder;
    // 0 once it has ended.
    pid_t mId = 0;
};
