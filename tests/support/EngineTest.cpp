/*
 * Starts an engine for each test in a known state and drives it frame by frame, so that game time
 * moves only when a test asks. Log messages are sorted into warnings and errors as they arrive,
 * and the errors left at the end fail the test. The two waiting methods also give real time to
 * other threads.
 */
#include "support/EngineTest.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/timing/LocalClock.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

EngineTest::EngineTest() {
    constexpr std::int64_t kNoonOnAMonday = 1772452800;
    // Listening starts before the engine does, so errors during its start count too.
    Log::onMessage += {this, &EngineTest::OnLog};
    App::SetUp({.version = "1.0.0", .identifier = "test.identifier", .dataFolder = mTempFolder.Path() / "data"});
    mEngine.emplace();
    Random::Seed(1);
    LocalClock::Set(kNoonOnAMonday);
    Screen::SetWindowSize({768, 1280});
    MountContent();
}

void EngineTest::MountContent() {
    const fs::path built = App::ExecutableFolder();
    for (const fs::path& folder : {built / "content", built / "test-content", mTempFolder.Path() / "content"})
        if (fs::exists(folder))
            Resources::Mount(folder);
}

EngineTest::~EngineTest() {
    // The engine goes first, while the log is still heard, so that errors during its shutdown also
    // reach the check below.
    mEngine.reset();
    Log::onMessage -= {this, &EngineTest::OnLog};
    EXPECT_THAT(mErrors, testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        mEngine->RunFrame(kFrame);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to the nearest frame, since the division can land just below a whole number and
    // cutting it off would lose a frame: 0.3 seconds are 18 frames.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::AwaitReplies() {
    RunFrames();
    while (WebRequest::IsAnyUnderWay()) {
        mEngine->RunFrame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void EngineTest::Await(const std::function<bool()>& condition) {
    constexpr int kPatienceFrames = 60'000;
    // A condition that already holds runs no frame. Unlike in AwaitReplies, game time moves on
    // here. Each turn sleeps at least a millisecond, so giving up takes a minute or more.
    for (int frame = 0; !condition(); ++frame) {
        ASSERT_LT(frame, kPatienceFrames) << "It never came about";
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Ref<Node> EngineTest::Build(std::string_view xml, Ref<Node> parent) {
    return Blueprint(Element::Parse(xml)).Instantiate(parent);
}

void EngineTest::AddResource(const std::string& file, std::string_view text) {
    const fs::path content = mTempFolder.Path() / "content";
    const fs::path path = content / "test" / file;
    fs::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // folder is mounted.
    std::ofstream(path, std::ios::binary) << text;
    Resources::Mount(content);
}

void EngineTest::OnLog(LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning)
        mWarnings.emplace_back(text);
    else if (level != LogLevel::Info)
        mErrors.emplace_back(text);
}
