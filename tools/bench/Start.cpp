#include "bench/Benchmarks.h"
#include "bench/measuring/Measuring.h"
#include "bench/start/FirstFrame.h"
#include "engine/core/errors/Failure.h"
#include "engine/platform/App.h"
#include "engine/storage/TemporaryFolder.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRounds = 21;

// Runs one of the programs beside this one, until it shows its first frame.
void RunToFirstFrame(const char* name, const std::filesystem::path& dataFolder) {
    const std::string program = App::ExecutableFolder() / name;
    const std::string size = fmt::format("{}x{}", kWindowSize.x, kWindowSize.y);
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        setenv("LD_PRELOAD", BENCH_FIRST_FRAME_MODULE, true);
        execl(program.c_str(), name, "--size", size.c_str(), "--data-dir", dataFolder.c_str(), nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kStatusAtFirstFrame)
        throw Failure("{} showed no frame", program);
}

} // namespace

void BenchStart() {
    std::vector<double> firstTimes;
    std::vector<double> laterTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round < kRounds; ++round) {
        const TemporaryFolder data;
        firstTimes.push_back(MillisecondsOf([&] { RunToFirstFrame("petalwick", data.Path()); }));
        floorTimes.push_back(MillisecondsOf([&] { RunToFirstFrame("bench_bare_window", data.Path()); }));
        laterTimes.push_back(MillisecondsOf([&] { RunToFirstFrame("petalwick", data.Path()); }));
    }
    const double floor = Median(floorTimes);
    for (const auto& [name, time] : {std::pair("first", Median(firstTimes)), std::pair("later", Median(laterTimes))})
        fmt::print("start {} ms={:.1f} floor_ms={:.1f} ratio={:.2f}\n", name, time, floor, time / floor);
}
