#include "support/EngineTest.h"

#include "engine/core/Failure.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

EngineTest::EngineTest() {
    constexpr std::int64_t kNoonOnAMonday = 1772452800;
    Log::onMessage += {this, &EngineTest::OnLog};
    mEngine.emplace();
    Random::Seed(1);
    LocalClock::Set(kNoonOnAMonday);
    Screen::SetWindowSize({768, 1280});
    for (const char* content : {"content", "test-content"})
        if (const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / content; fs::exists(folder))
            Resources::Mount(folder);
}

EngineTest::~EngineTest() {
    mEngine.reset();
    Log::onMessage -= {this, &EngineTest::OnLog};
    EXPECT_THAT(mErrors, testing::IsEmpty());
    if (!mTempFolder.empty())
        fs::remove_all(mTempFolder);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        mEngine->RunFrame(kFrame);
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

Ref<Node> EngineTest::Build(std::string_view xml, Ref<Node> parent) {
    return Blueprint(Element::Parse(xml)).Instantiate(parent);
}

const std::string& EngineTest::TempFolder() {
    if (mTempFolder.empty()) {
        std::string pattern = fs::temp_directory_path() / "petalwick-test-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw Failure("No temporary folder can be made");
        mTempFolder = pattern;
    }
    return mTempFolder;
}

void EngineTest::AddResource(const std::string& file, std::string_view text) {
    const fs::path content = fs::path(TempFolder()) / "content";
    const fs::path path = content / "test" / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    Resources::Mount(content);
}

void EngineTest::OnLog(LogLevel level, std::string_view text) {
    if (level == LogLevel::Warning)
        mWarnings.emplace_back(text);
    else if (level != LogLevel::Info)
        mErrors.emplace_back(text);
}
