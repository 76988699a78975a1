#pragma once

#include "engine/Engine.h"
#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <optional>
#include <ostream>

// A fresh engine without a window, with the game's and the tests' content mounted. A logged error fails the test
// unless the test takes it.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // Runs until no web request is under way. The game's clocks stand still meanwhile, so that they show nothing of the
    // machine's speed.
    void AwaitReplies();
    // Runs frames until another thread has brought this about.
    void Await(const std::function<bool()>& condition);

    // Makes the nodes of a blueprint that is written in the test.
    static Ref<Node> Build(std::string_view xml, Ref<Node> parent = nullptr);

    // What has been logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(mErrors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(mWarnings, {}); }

    // A folder of this test's own, which is removed afterwards. The App's data folder lies in it.
    std::string TempFolder() const { return mTempFolder.Path(); }
    // Mounts one more resource, such as "UI/Blueprints/Panel.xml".
    void AddResource(const std::string& file, std::string_view text);
    // For a test that starts another engine.
    void MountContent();

    std::optional<Engine> mEngine;

private:
    void OnLog(LogLevel level, std::string_view text);

    std::vector<std::string> mErrors;
    std::vector<std::string> mWarnings;
    TemporaryFolder mTempFolder;
};

// EXPECT_THAT(node->Size(), IsNear(Vec2(3, 4)));
MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

inline auto IsNear(Vec2 expected) {
    return IsWithin(0.01f, expected);
}

namespace glm {
inline void PrintTo(const Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
} // namespace glm
