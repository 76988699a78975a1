/*
 * Forks a child that plays the given function, and lets the parent steer it by signals and
 * waitpid. In the child the constructor never returns: it ends the process once play is over. The
 * parent alternates AwaitPause and Resume, then ends with Finish, Kill or the destructor. mId
 * falls to 0 when the child's end has been collected, and later signals and waits then do nothing.
 */
#include "attacks/saves/GameProcess.h"

#include "engine/core/errors/Failure.h"
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

namespace {

constexpr unsigned kHungAfterSeconds = 240;
constexpr std::size_t kLogBytesTold = 1500;
constexpr const char* kLogName = "log";

} // namespace

GameProcess::GameProcess(const std::function<void()>& play) {
    // Output still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(nullptr);
    mId = fork();
    if (mId < 0)
        throw Failure("no process can be started: {}", std::strerror(errno));
    if (mId > 0)
        return;

    // The kernel kills the child when its parent dies, so a paused one is not left standing.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // As from her terminal. A game that finds SIGHUP ignored leaves it so, and a round started under nohup would
    // then never see the game end by one.
    std::signal(SIGHUP, SIG_DFL);
    dup2(creat((mLogFolder.Path() / kLogName).c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
    ShowLife();
    // No destructors: the temporary folders are the parent's.
    std::_Exit(Guarded(play) ? EXIT_SUCCESS : EXIT_FAILURE);
}

GameProcess::~GameProcess() {
    if (mId > 0) {
        Signal(SIGKILL);
        AwaitStatus(0);
    }
}

void GameProcess::Pause() {
    std::raise(SIGSTOP);
    ShowLife();
}

void GameProcess::ShowLife() {
    // Each call replaces the alarm before it. The alarm runs on while the process is stopped,
    // which is why Pause renews it on waking.
    alarm(kHungAfterSeconds);
}

bool GameProcess::AwaitPause() {
    const int status = AwaitStatus(WUNTRACED);
    if (!WIFSTOPPED(status))
        CheckEnd(status);
    return WIFSTOPPED(status);
}

void GameProcess::Resume() const {
    Signal(SIGCONT);
}

void GameProcess::Signal(int signal) const {
    if (mId > 0)
        kill(mId, signal);
}

bool GameProcess::Catches(int signal) const {
    // The kernel's files tell no size, so they are read line by line.
    std::ifstream status(fmt::format("/proc/{}/status", mId));
    // The mask is in hexadecimal, with signal n at bit n - 1: SIGTERM, 15, is caught when 0x4000
    // is set. An ended process has no such file, which gives false.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(std::strlen("SigCgt:")), nullptr, 16) >> (signal - 1) & 1) != 0;
    return false;
}

void GameProcess::Finish() {
    CheckEnd(AwaitStatus(0));
}

bool GameProcess::Kill() {
    Signal(SIGKILL);
    // The process may have ended before the signal came. Its own status then counts: a failure
    // throws, a good end gives false.
    const int status = AwaitStatus(0);
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!wasKilled)
        CheckEnd(status);
    return wasKilled;
}

std::string GameProcess::Log() const {
    return Files::Read(mLogFolder.Path() / kLogName).value_or("");
}

int GameProcess::AwaitStatus(int options) {
    int status = 0;
    // A stopped child keeps its id, since it must be waited for again. With no child left the
    // status stays 0, which reads as a good end.
    if (mId > 0 && waitpid(mId, &status, options) == mId && !WIFSTOPPED(status))
        mId = 0;
    return status;
}

void GameProcess::CheckEnd(int status) const {
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)
        return;
    const std::string log = Log();
    throw Failure("the game failed ({}). Its log ends:\n{}",
                  WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "status 1",
                  log.substr(log.size() - std::min(log.size(), kLogBytesTold)));
}
