/*
 * Builds faulty sound recipes and scores side by side, and checks that each fault is reported at
 * its own line.
 */
#include "tools/content/ContentTest.h"

using testing::ElementsAre;

namespace {

using BuildSoundsTest = ContentTest;

TEST_F(BuildSoundsTest, ReportsEachFaultyRecipeWithItsLineAndBuildsTheRest) {
    const std::string beep = "at 0: synth 0.1 sine 440 gain -8 # A sound line.\n";
    Put("a/beep.sound", beep);
    Put("a/endless.sound", beep + "at 0: synth sine 440");
    Put("a/headless.sound", beep + "\nsynth 0.1 sine 440");
    Put("a/late.sound", beep + "at 0 soon: synth 0.1 sine 440");
    Put("a/level.sound", beep + "level -4\nlevel 30");
    Put("a/option.sound", beep + "all: --help");
    Put("a/silent.sound", "# Nothing yet.");
    Put("a/unknown.sound", beep + "all: gain -3 sparkle");
    // The order is that of the paths. The beep is missing from the list because it has no fault.
    EXPECT_THAT(RunBuild(),
                ElementsAre(IsProblem("a/endless.sound:2", "needs a length"),
                            IsProblem("a/headless.sound:3", "expected"), IsProblem("a/late.sound:2", "\"soon\""),
                            IsProblem("a/level.sound:3", "level DECIBELS"), IsProblem("a/option.sound:2", "expected"),
                            IsProblem("a/silent.sound:1", "silent"), IsProblem("a/unknown.sound:2", "sox failed")));
    // An Ogg stream begins with these four letters.
    EXPECT_THAT(ReadBuilt("a/beep.ogg"), testing::Optional(testing::StartsWith("OggS")));
}

TEST_F(BuildSoundsTest, ReportsEachFaultyScore) {
    const std::string head = "X:1\nT:Tune\nM:4/4\nL:1/4\nQ:1/4=240\n";
    Put("a/empty.abc", "");
    Put("a/hurried.abc", head + "%%loop\nK:C\nCDEF|[Q:1/4=300]GABc|\n");
    Put("a/short.abc", head + "K:C\nCDEF|\nGAB|\nCDEF|CDEF|\n");
    EXPECT_THAT(RunBuild(), ElementsAre(IsProblem("a/empty.abc:1", "tune"), IsProblem("a/hurried.abc:1", "one tempo"),
                                        IsProblem("a/short.abc:8", "Bar")));
}

} // namespace
