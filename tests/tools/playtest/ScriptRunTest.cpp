/*
 * Runs scripts inside the test's own process against a game that quits by itself, and checks the
 * status and the complaint on standard error.
 */
#include "playtest/ScriptRun.h"

#include "engine/core/timing/Scheduler.h"
#include "engine/platform/App.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

TEST(ScriptRunTest, OnceTheGameHasQuitByItselfAnyLineThatRemainsFails) {
    const Options options{
        .script = "-", .moreContent = {App::ExecutableFolder() / "test-content"}, .firstScene = "TouchScene"};
    // The wait of 2 outlasts the quit set for 1 after loading. A comment left over is no command
    // and passes, but even "quit" fails once the game has gone.
    const std::pair<const char*, std::string> cases[] = {
        {"wait 2\n# Only a comment remains.\n", ""},
        {"wait 2\nexpect shown Lid", "line 2: expect shown Lid: the game has quit"},
        {"wait 2\nquit", "line 2: quit: the game has quit"},
        {"until gone Lid", "line 1: until gone Lid: the game has quit"},
        {"tap Covered", "line 1: tap Covered: the game has quit"},
    };
    for (const auto& [lines, complaint] : cases) {
        Scenes::onLoaded += [](const std::string&) { Scheduler::Call(*World::FindActive("Lid"), 1, 0, &App::Quit); };
        std::istringstream script(lines);
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunScript(script, options), complaint.empty() ? 0 : 1) << lines;
        // An empty complaint is found in any text, so for the first case only the status decides.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(complaint));
    }
}

} // namespace
