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

// The saves, and what can always be made again.
TEST(App, KeepsItsFoldersWhereTheDesktopSays) {
    struct Folder {
        const char* variable;
        std::filesystem::path (*find)(std::string_view);
        const char* value;
        const char* given;
        const char* inHome;
    };
    for (const Folder& folder :
         {Folder{"XDG_DATA_HOME", &App::UserDataFolder, "/data", "/data/game", "/home/mia/.local/share/game"},
          Folder{"XDG_CACHE_HOME", &App::UserCacheFolder, "/cache", "/cache/game", "/home/mia/.cache/game"}}) {
        SCOPED_TRACE(folder.variable);
        setenv("HOME", "/home/mia", 1);
        setenv(folder.variable, folder.value, 1);
        EXPECT_EQ(folder.find("game"), folder.given);
        for (const char* invalid : {"", "relative"}) {
            setenv(folder.variable, invalid, 1);
            EXPECT_EQ(folder.find("game"), folder.inHome);
        }
    }
}
