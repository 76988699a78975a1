#include "engine/platform/App.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

TEST(App, OpensNothingButWebAddresses) {
    std::vector<std::string> opened;
    App::onOpenUrl = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"https://example.org/a?b=$(c)", "file:///etc/passwd", "--help", "", "http://a\nb"})
        App::OpenUrl(url);
    App::onOpenUrl.Clear();
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=$(c)"));
}

// Puts a variable back as it was, so that the graphics driver of a later test in the same process does not keep its
// own cache where this one pointed.
class KeptVariable {
public:
    explicit KeptVariable(const char* name) : mName(name) {
        if (const char* value = std::getenv(name))
            mValue = value;
    }
    ~KeptVariable() {
        if (mValue)
            setenv(mName, mValue->c_str(), 1);
        else
            unsetenv(mName);
    }
    KeptVariable(const KeptVariable&) = delete;
    KeptVariable& operator=(const KeptVariable&) = delete;

private:
    const char* mName;
    std::optional<std::string> mValue;
};

// The saves, and what can always be made again.
TEST(App, KeepsItsFoldersWhereTheDesktopSays) {
    const KeptVariable home("HOME");
    const KeptVariable data("XDG_DATA_HOME");
    const KeptVariable cache("XDG_CACHE_HOME");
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
