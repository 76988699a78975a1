#include "bench/Benchmarks.h"
#include "bench/measuring/Dots.h"
#include "bench/measuring/Measuring.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"

#include <fmt/core.h>

namespace {

constexpr int kFewest = 1'000;
constexpr int kMost = 50'000;
// Small, so that the nodes are measured and not their pixels.
constexpr int kDotSize = 4;
constexpr int kWarmUpFrames = 2;
constexpr int kFrames = 5;
constexpr int kRounds = 21;

// Moving dots on a canvas of their own, which is shown only while they are timed.
class Crowd {
public:
    explicit Crowd(int count) : mRoot(MakePixelCanvas()), mDots(MakeImages(mRoot, MakeDot(kDotSize), count)) {
        mRoot->SetActive(false);
    }

    void AddHiddenTogether(int count) {
        const Ref<Node> closed = Node::Create("Closed", mRoot);
        MakeImages(closed, MakeDot(kDotSize), count);
        closed->SetActive(false);
    }

    void AddHiddenOneByOne(int count) {
        for (const Ref<Node>& dot : MakeImages(mRoot, MakeDot(kDotSize), count))
            dot->SetActive(false);
    }

    double Time(Engine& engine) {
        mRoot->SetActive(true);
        const double time = MillisecondsPerFrame(kWarmUpFrames, kFrames, [&](int frame) {
            MoveDots(mDots, frame);
            engine.RunFrame(kFrameSeconds, true);
            Renderer::ShowFrame();
        });
        mRoot->SetActive(false);
        return time;
    }

private:
    Ref<Node> mRoot;
    std::vector<Ref<Node>> mDots;
};

// The floor is what the fewest dots take, so many times over. A frame costs something with no dots at all, which
// would be counted that many times over too, so for crowds of dots that frame is taken off both sides: what is compared
// is the cost of the dots alone.
void Compare(Engine& engine, const std::string& name, Crowd& crowd, int timesTheFewest, bool isWithoutEmptyFrame) {
    Crowd fewest(kFewest);
    Crowd none(0);
    std::vector<double> times;
    std::vector<double> floorTimes;
    for (int round = 0; round < kRounds; ++round) {
        const double empty = isWithoutEmptyFrame ? none.Time(engine) : 0;
        times.push_back(crowd.Time(engine) - empty);
        floorTimes.push_back((fewest.Time(engine) - empty) * timesTheFewest);
    }
    fmt::print("scaling {} ms={:.2f} floor_ms={:.2f} ratio={:.2f}\n", name, Median(times), Median(floorTimes),
               Median(times) / Median(floorTimes));
}

} // namespace

void BenchScaling() {
    const Window window({.size = kWindowSize, .isOffScreen = true});
    Engine engine;
    Screen::SetWindowSize(kWindowSize);
    for (const int count : {5'000, 20'000, kMost}) {
        Crowd crowd(count);
        Compare(engine, fmt::format("visible={}", count), crowd, count / kFewest, true);
    }

    constexpr int kHidden = kMost - kFewest;
    Crowd together(kFewest);
    together.AddHiddenTogether(kHidden);
    Compare(engine, fmt::format("visible={} hidden_together={}", kFewest, kHidden), together, 1, false);
    Crowd oneByOne(kFewest);
    oneByOne.AddHiddenOneByOne(kHidden);
    Compare(engine, fmt::format("visible={} hidden_one_by_one={}", kFewest, kHidden), oneByOne, 1, false);
}
