#include "engine/platform/App.h"

#include <gmock/gmock.h>

#include <cstdlib>

TEST(App, OpensNothingButWebAddresses) {
    std::vector<std::string> opened;
    App::onOpenUrl = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"https://example.org/a?b=$(c)", "file:///etc/passwd", "--help", "", "http://a\nb"})
        App::OpenUrl(url);
    App::onOpenUrl.Clear();
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=$(c)"));
}

TEST(App, KeepsSavesWhereTheDesktopSays) {
    setenv("HOME", "/home/mia", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(App::UserDataFolder("game"), "/data/game");
    for (const char* invalid : {"", "relative"}) {
        setenv("XDG_DATA_HOME", invalid, 1);
        EXPECT_EQ(App::UserDataFolder("game"), "/home/mia/.local/share/game");
    }
}

TEST(App, KeepsWhatCanBeMadeAgainWhereTheDesktopSays) {
    setenv("HOME", "/home/mia", 1);
    setenv("XDG_CACHE_HOME", "/cache", 1);
    EXPECT_EQ(App::UserCacheFolder("game"), "/cache/game");
    for (const char* invalid : {"", "relative"}) {
        setenv("XDG_CACHE_HOME", invalid, 1);
        EXPECT_EQ(App::UserCacheFolder("game"), "/home/mia/.cache/game");
    }
}
