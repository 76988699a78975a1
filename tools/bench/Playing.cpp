// The benchmarks that play the real game.

#include "bench/Benchmarks.h"
#include "bench/measuring/Measuring.h"
#include "bench/measuring/Recording.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <span>

namespace {

using Frames = std::span<const Recording::Frame>;

constexpr const char* kTour = "tour.playtest";
constexpr const char* kIdleHub = "still/hub.playtest";
constexpr double kTourBudgetMegabytes = 200;
constexpr double kIdleHubBudgetMegabytes = 140;
// A panel fades in, so its pictures may first be needed some frames after it was asked for.
constexpr std::size_t kFramesOfPanelEntering = 20;

// A directory is listed in no particular order. The set sorts the paths, so the lines come out in
// the same order on each run.
std::set<std::filesystem::path> ScriptsIn(const std::string& folder) {
    std::set<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(Recording::ScriptPath(folder)))
        if (entry.path().extension() == ".playtest")
            scripts.insert(entry.path());
    return scripts;
}

// Takes one figure out of all the frames, named by a pointer to the member. Counts become doubles
// as well, so that Median, Percentile and Sum can take them.
template <class Figure>
std::vector<double> Each(Frames frames, Figure Recording::Frame::*figure) {
    std::vector<double> values;
    for (const Recording::Frame& frame : frames)
        values.push_back(frame.*figure);
    return values;
}

double Sum(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// Both of these are given the frames from the first of the load on.
double SceneChangeTime(Frames frames) {
    // The load lasts until the first frame that names no scene, which is not counted itself.
    // Loading frames of 30 and 20 ms followed by an idle one of 5 ms make 50 ms. A load that is
    // still going on when the recording ends is summed up to there.
    const auto end = std::ranges::find(frames, "", &Recording::Frame::loadingScene);
    return Sum(Each({frames.begin(), end}, &Recording::Frame::milliseconds));
}

// The frames in which it enters end where the next panel or scene is asked for: those are the next one's.
double PanelOpeningTime(Frames frames) {
    // Leaves out the frame that asked for the panel, whose time is added below, so at most 19
    // frames remain. There must be at least that one frame.
    Frames entering = frames.first(std::min(frames.size(), kFramesOfPanelEntering)).subspan(1);
    const auto next = std::ranges::find_if(entering, [](const Recording::Frame& frame) {
        return !frame.openedPanel.empty() || !frame.loadingScene.empty();
    });
    entering = {entering.begin(), next};
    // The frame that asked, plus the slowest one while the panel enters: 12 ms followed by 4, 9
    // and 5 ms make 21 ms. The maximum of an empty range is undefined, hence the check.
    return frames.front().milliseconds +
           (entering.empty() ? 0 : std::ranges::max(Each(entering, &Recording::Frame::milliseconds)));
}

} // namespace

void BenchScenes(const PlayOptions& options) {
    for (const std::filesystem::path& script : ScriptsIn("scenes")) {
        // The name is compared without its extension. One that fits no script prints nothing.
        if (!options.only.empty() && script.stem() != options.only)
            continue;
        const Recording run = Recording::Of(script, options.rounds, options.windowSize);
        const std::vector<double> times = Each(run.frames, &Recording::Frame::milliseconds);
        // Work is the processor time of the middle frame, given in multiples of the floor's
        // processor time. The ratio at the end of the line is about elapsed time instead, and
        // takes the 99th percentile, so that it shows the slow frames.
        const double work = Median(Each(run.frames, &Recording::Frame::processorMilliseconds));
        fmt::print(
            "scenes {} size={}x{} frames={} draw_calls={} work={:.2f} p50_ms={:.2f} p99_ms={:.2f} floor_ms={:.2f} "
            "ratio={:.2f}\n",
            script.stem().string(), options.windowSize.x, options.windowSize.y, times.size(),
            std::ranges::max(Each(run.frames, &Recording::Frame::drawCalls)), work / run.floorProcessorMilliseconds,
            Median(times), Percentile(times, 99), run.floorMilliseconds, Percentile(times, 99) / run.floorMilliseconds);
        if (options.printsFrames)
            for (std::size_t i = 0; i < run.frames.size(); ++i)
                fmt::print("scenes {} frame={} ms={:.2f} work_ms={:.2f} draw_calls={} allocations={} ratio={:.2f}\n",
                           script.stem().string(), i, run.frames[i].milliseconds, run.frames[i].processorMilliseconds,
                           run.frames[i].drawCalls, run.frames[i].allocations,
                           run.frames[i].milliseconds / run.floorMilliseconds);
    }
}

void BenchLoads(const PlayOptions& options) {
    const Recording run = Recording::Of(Recording::ScriptPath(kTour), options.rounds, options.windowSize);
    const auto print = [&](std::string_view kind, const std::string& name, double time) {
        fmt::print("loads {} {} ms={:.1f} floor_ms={:.2f} ratio={:.1f}\n", kind, name, time, run.floorMilliseconds,
                   time / run.floorMilliseconds);
    };
    // A view into the run, which therefore has to outlive it.
    const Frames frames = run.frames;
    // Begins at 1 because each frame is compared with the one before. Adding to i, and not
    // subtracting from the unsigned size, keeps an empty recording from wrapping round.
    for (std::size_t i = 1; i + 1 < frames.size(); ++i) {
        // Only the first frame of a load counts, so a load of many frames prints one line. If a
        // second scene is asked for with no idle frame between, both fall under the first one's
        // name. A panel opened while a scene loads gets no line.
        if (!frames[i].loadingScene.empty() && frames[i - 1].loadingScene.empty())
            print("scene", frames[i].loadingScene, SceneChangeTime(frames.subspan(i)));
        else if (!frames[i].openedPanel.empty() && frames[i].loadingScene.empty())
            print("panel", frames[i].openedPanel, PanelOpeningTime(frames.subspan(i)));
    }
}

// The tour's peak, and that of a game started in the hub and left alone there, each in a process of its own.
void BenchMemory() {
    // Here a fixed budget takes the place of a measured floor: a peak of 150 MB against a budget
    // of 200 gives 0.75.
    const auto print = [](std::string_view name, const char* script, double budget) {
        const long peak = Recording::WithoutFloor(Recording::ScriptPath(script)).peakMegabytes;
        fmt::print("memory {} peak_mb={} budget_mb={} ratio={:.2f}\n", name, peak, budget, peak / budget);
    };
    print("tour", kTour, kTourBudgetMegabytes);
    print("idle_hub", kIdleHub, kIdleHubBudgetMegabytes);
}

void BenchStill() {
    for (const std::filesystem::path& script : ScriptsIn("still")) {
        const std::vector<double> counts = Each(Recording::WithoutFloor(script).frames, &Recording::Frame::allocations);
        // The ratio is the share of frames that allocate at all, however much each does: 3 frames
        // out of 600 give 0.005.
        const auto allocating = std::ranges::count_if(counts, [](double count) { return count > 0; });
        fmt::print("still {} frames={} allocations={} allocating_frames={} ratio={:.3f}\n", script.stem().string(),
                   counts.size(), Sum(counts), allocating, 1.0 * allocating / counts.size());
    }
}
