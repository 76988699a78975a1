/*
 * Plays a script in child processes and merges the rounds into one typical recording. The child
 * runs the Recorder and writes its result as JSON into a temporary folder. The parent waits, reads
 * that file and adds the peak memory, which it learns only from the ended child. Whether the file
 * exists is the only sign of success that passes between them.
 */
#include "bench/measuring/Recording.h"

#include "bench/measuring/Measuring.h"
#include "bench/measuring/Recorder.h"
#include "engine/core/errors/Failure.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// peakMegabytes is not listed, because the child does not fill it in.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Recording::Frame, milliseconds, processorMilliseconds, drawCalls, allocations,
                                   loadingScene, openedPanel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Recording, frames, floorMilliseconds, floorProcessorMilliseconds)

namespace {

// Linux gives ru_maxrss in kilobytes.
constexpr long kKilobytesInMegabyte = 1024;

// A process of its own has nothing loaded yet, as when a player starts the game.
Recording RecordInNewProcess(const std::filesystem::path& script, Recorder::Floor floor, IVec2 windowSize) {
    const TemporaryFolder folder;
    const std::filesystem::path result = folder.Path() / "recording.json";
    // Text still in the buffer would be copied into the child and could be printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        try {
            Files::Write(result, nlohmann::json(Recorder(floor, windowSize).Play(script)).dump());
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
        }
        // Leaves without running destructors, so the child does not delete the folder from which
        // the parent has yet to read. The status is the same after a failure.
        std::_Exit(EXIT_SUCCESS);
    }
    rusage usage{};
    // Waits for this child and gets the resource use of it alone.
    wait4(child, nullptr, 0, &usage);
    const std::optional<std::string> text = Files::Read(result);
    if (!text)
        throw Failure("{} could not be played", script.string());
    Recording recording = nlohmann::json::parse(*text);
    recording.peakMegabytes = usage.ru_maxrss / kKilobytesInMegabyte;
    return recording;
}

double MedianOf(const std::vector<Recording>& rounds, const std::function<double(const Recording&)>& figure) {
    std::vector<double> values;
    for (const Recording& round : rounds)
        values.push_back(figure(round));
    return Median(values);
}

} // namespace

std::filesystem::path Recording::ScriptPath(const std::string& name) {
    return std::filesystem::path(BENCH_SCRIPTS) / name;
}

Recording Recording::Of(const std::filesystem::path& script, int roundCount, IVec2 windowSize) {
    std::vector<Recording> rounds;
    while (std::ssize(rounds) < roundCount) {
        rounds.push_back(RecordInNewProcess(script, Recorder::Floor::Drawn, windowSize));
        // The frames are matched by index below, so every round must have the same number of them.
        if (rounds.back().frames.size() != rounds.front().frames.size())
            throw Failure("{} does not play the same way twice", script.string());
    }
    // Needs at least one round. Draw calls, allocations, names and peak memory stay those of the
    // first.
    Recording typical = rounds.front();
    typical.floorMilliseconds = MedianOf(rounds, &Recording::floorMilliseconds);
    typical.floorProcessorMilliseconds = MedianOf(rounds, &Recording::floorProcessorMilliseconds);
    // Each frame gets its own median: times of 5, 9 and 4 in three rounds give 5.
    for (std::size_t i = 0; i < typical.frames.size(); ++i) {
        typical.frames[i].milliseconds =
            MedianOf(rounds, [i](const Recording& round) { return round.frames[i].milliseconds; });
        typical.frames[i].processorMilliseconds =
            MedianOf(rounds, [i](const Recording& round) { return round.frames[i].processorMilliseconds; });
    }
    return typical;
}

Recording Recording::WithoutFloor(const std::filesystem::path& script) {
    return RecordInNewProcess(script, Recorder::Floor::None, kWindowSize);
}
