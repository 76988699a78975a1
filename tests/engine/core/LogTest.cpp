#include "engine/core/errors/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A player's terminal shows what went wrong, not the game's inner workings; those still reach the listeners.
TEST(Log, PrintsOnlyWarningsAndErrorsUnlessToldOtherwise) {
    std::string heard;
    Log::onMessage += [&heard](LogLevel, std::string_view text) { heard += text; };
    testing::internal::CaptureStderr();
    Log::Info("show ui MainMenuUI");
    Log::Warning("a warning");
    Log::Error("an error");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: a warning\nerror: an error\n");
    EXPECT_EQ(heard, "show ui MainMenuUIa warningan error");
    Log::onMessage.Clear();
}

} // namespace
