/*
 * Times programs from just before their fork to their first drawn frame. The child inherits the
 * writing end of a pipe, learns its number from an environment variable, and has a module
 * preloaded. The time comes back through the pipe as text, and the exit status confirms that a
 * frame was reached. The game and a bare window run in turn, and their medians are compared.
 */
#include "bench/Benchmarks.h"
#include "bench/measuring/Measuring.h"
#include "bench/start/FirstFrame.h"
#include "engine/core/errors/Failure.h"
#include "engine/platform/App.h"
#include "engine/storage/TemporaryFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

namespace {

constexpr int kRounds = 21;

// This clock is the same for all processes, so a time taken in the child can be set against one
// taken here.
double MonotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Runs one of the programs beside this one, and answers how long it took from the start of its process to its first
// drawn frame. The end of the process is not counted.
double RunToFirstFrame(const char* name, const std::filesystem::path& dataFolder) {
    const std::string program = App::ExecutableFolder() / name;
    const std::string size = fmt::format("{}x{}", kWindowSize.x, kWindowSize.y);
    int told[2] = {};
    if (pipe(told) != 0)
        throw Failure("No pipe for the time of the first frame");
    const double start = MonotonicMilliseconds();
    const pid_t child = fork();
    if (child == 0) {
        close(told[0]);
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        setenv("LD_PRELOAD", BENCH_FIRST_FRAME_MODULE, true);
        setenv(kFirstFrameTimeVariable, std::to_string(told[1]).c_str(), true);
        execl(program.c_str(), name, "--size", size.c_str(), "--data-dir", dataFolder.c_str(), nullptr);
        // Reached only if the program could not be started. It ends the copy at once, without
        // running the exit handlers it got from the parent.
        std::_Exit(EXIT_FAILURE);
    }
    // While this process held the writing end, reading from a child that wrote nothing would wait
    // for ever.
    close(told[1]);
    int status = 0;
    // Waiting before reading is possible because the few bytes fit into the pipe's buffer.
    waitpid(child, &status, 0);
    char text[32] = {};
    const ssize_t length = read(told[0], text, sizeof text - 1);
    close(told[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kStatusAtFirstFrame || length <= 0)
        throw Failure("{} showed no frame", program);
    // The text holds nanoseconds, the start milliseconds.
    return std::atoll(text) / 1e6 - start;
}

} // namespace

void BenchStart() {
    std::vector<double> firstTimes;
    std::vector<double> laterTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round < kRounds; ++round) {
        // A new folder each round, so the first start finds it empty and the later one finds what
        // was left there.
        const TemporaryFolder data;
        firstTimes.push_back(RunToFirstFrame("petalwick", data.Path()));
        floorTimes.push_back(RunToFirstFrame("bench_bare_window", data.Path()));
        laterTimes.push_back(RunToFirstFrame("petalwick", data.Path()));
    }
    const double floor = Median(floorTimes);
    for (const auto& [name, time] : {std::pair("first", Median(firstTimes)), std::pair("later", Median(laterTimes))})
        fmt::print("start {} ms={:.1f} floor_ms={:.1f} ratio={:.2f}\n", name, time, floor, time / floor);
}
