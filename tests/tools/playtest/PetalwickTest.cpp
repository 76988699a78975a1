#include "ProgramTest.h"
#include "engine/storage/FolderLock.h"

#include <csignal>

using testing::HasSubstr;

using Petalwick = ProgramTest;

TEST_F(Petalwick, AWrongOptionIsNamedAndGivesStatusTwo) {
    for (const std::string option : {"--fly", "--size 720", "--size 0x0", "--size 720x1280x3", "--language"}) {
        const Outcome outcome = Run("petalwick " + option);
        EXPECT_EQ(outcome.status, 2) << option;
        EXPECT_THAT(outcome.log, HasSubstr(option.substr(0, option.find(' '))));
    }
    const Outcome help = Run("petalwick --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("$XDG_DATA_HOME/petalwick"));
    EXPECT_THAT(Run("petalwick --version").output, testing::MatchesRegex("Petalwick [0-9.]+\n"));
}

// In words for her, not the names of video drivers: as from a console or a remote shell, where there is no display.
TEST_F(Petalwick, SaysInOneSentenceWhyItCannotOpenAWindow) {
    const std::pair<std::string, std::string> cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER", "Start it from a desktop"},
        {"SDL_VIDEODRIVER=x11 DISPLAY=", "Start it from a desktop"},
        {"SDL_VIDEODRIVER=dummy", "needs OpenGL ES 3"},
    };
    for (const auto& [environment, reason] : cases) {
        const Outcome outcome = Run(environment + " petalwick --data-dir data");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.log, HasSubstr(reason));
        EXPECT_THAT(outcome.log, testing::Not(HasSubstr("x11")));
        EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    }
}

TEST_F(Petalwick, ASignalEndsTheGameInGoodOrder) {
    // The settings' write-ahead log appears once the game runs, and goes only when they are closed properly.
    // SIGHUP comes when her terminal closes or she logs out. The game is started as from a terminal, whatever the
    // tests themselves were started with: one started with hang-ups ignored keeps them ignored.
    const auto startedWith = std::signal(SIGHUP, SIG_DFL);
    for (const char* signal : {"INT", "TERM", "HUP"}) {
        const Outcome outcome = Run(fmt::format(R"({{
            SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy petalwick --size 90x160 --data-dir {0} &
            while [ ! -e {0}/settings.db-wal ] && kill -0 $!; do sleep 0.05; done
            kill -{0} $!; wait $!; }})",
                                                signal));
        EXPECT_EQ(outcome.status, 0) << outcome.log;
        EXPECT_FALSE(std::filesystem::exists(InFolder(signal) / "settings.db-wal"));
    }
    std::signal(SIGHUP, startedWith);
}

// Started with SIGHUP ignored, as nohup does, she means it to outlive her terminal.
TEST_F(Petalwick, AGameStartedWithHangUpsIgnoredOutlivesOne) {
    const Outcome outcome = Run(R"({
        trap '' HUP
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy petalwick --size 90x160 --data-dir data &
        while [ ! -e data/settings.db-wal ] && kill -0 $!; do sleep 0.05; done
        kill -HUP $!; sleep 1
        kill -0 $! || exit 3
        kill -TERM $!; wait $!; })");
    EXPECT_EQ(outcome.status, 0) << outcome.log;
}

TEST_F(Petalwick, ASecondCopyOnTheSameSavesSaysSoAndLeaves) {
    const FolderLock firstCopy(InFolder("data"));
    const Outcome outcome = Run("SDL_VIDEODRIVER=dummy petalwick --data-dir data");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.log, HasSubstr("already running"));
    EXPECT_TRUE(std::filesystem::is_empty(InFolder("data")));
}

TEST_F(Petalwick, AFolderThatCannotHoldSavesIsNamedOnceAtTheTerminal) {
    // SQLite takes no path longer than 512 bytes.
    const std::string deep = (InFolder("deep") / std::string(250, 'a') / std::string(250, 'b')).string();
    const std::string file = InFolder("file").string();
    Files::Write(file, "");
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", "--data-dir /dev/null", "/dev/null"},
        {"", "--data-dir " + deep, deep},
        {"XDG_DATA_HOME=" + file, "", file + "/petalwick"},
    };
    for (const auto& [environment, option, folder] : cases) {
        // The last case's words must be gone before this one starts, or it would be ended before it could say its own.
        const Outcome outcome = Run(fmt::format(R"({{
            rm -f game
            {} SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy petalwick --size 90x160 {} 2>game &
            for i in $(seq 200); do grep -qs 'will be kept' game && break; sleep 0.05; done
            kill -TERM $!; wait $!; status=$?; cat game >&2; exit $status; }})",
                                                environment, option));
        EXPECT_EQ(outcome.status, 0) << outcome.log;
        const std::string sentence = folder + " cannot hold saves, so nothing of this game will be kept";
        EXPECT_THAT(outcome.log, HasSubstr(sentence));
        EXPECT_EQ(outcome.log.find(sentence), outcome.log.rfind(sentence)) << outcome.log;
    }
}
