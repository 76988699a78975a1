/*
 * Keeps the facts and requests of the running program in one static State, and finds the user's
 * folders on Linux. SetUp fills the State and must come before DataFolder, which throws without a
 * folder. Quit only raises a flag, which the main loop polls between frames and WithdrawQuit can
 * lower again. The folder functions build paths from the environment and create nothing.
 */
#include "engine/platform/App.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace {

constexpr int kDefaultFrameRate = 60;

struct State {
    AppSetup setup;
    int targetFrameRate = kDefaultFrameRate;
    bool isQuitRequested = false;
};

State sState;

// Empty when there is none.
std::filesystem::path FoundHomeFolder() {
    // An empty HOME counts as unset, and the user database is asked instead.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    return {};
}

std::filesystem::path HomeFolder() {
    std::filesystem::path home = FoundHomeFolder();
    if (home.empty())
        throw Failure("There is no home folder to keep the saves in.");
    return home;
}

// The desktop's rule is that a relative path in the variable does not count.
std::optional<std::filesystem::path> DesktopFolder(const char* variable, std::string_view name) {
    if (const char* folder = std::getenv(variable); folder && *folder == '/')
        return std::filesystem::path(folder) / name;
    return std::nullopt;
}

} // namespace

void App::SetUp(AppSetup setup) {
    // The members left out here take their defaults again: 60 frames a second and no quit request.
    sState = {std::move(setup)};
}

const std::string& App::Version() {
    return sState.setup.version;
}

const std::string& App::Identifier() {
    return sState.setup.identifier;
}

SystemLanguage App::Language() {
    return sState.setup.language;
}

const std::filesystem::path& App::DataFolder() {
    if (sState.setup.dataFolder.empty())
        throw Failure("No data folder has been set up");
    return sState.setup.dataFolder;
}

std::filesystem::path App::UserDataFolder(std::string_view name) {
    if (std::optional<std::filesystem::path> folder = DesktopFolder("XDG_DATA_HOME", name))
        return *folder;
    return HomeFolder() / ".local/share" / name;
}

std::filesystem::path App::UserCacheFolder(std::string_view name) {
    if (std::optional<std::filesystem::path> folder = DesktopFolder("XDG_CACHE_HOME", name))
        return *folder;
    const std::filesystem::path home = FoundHomeFolder();
    // An empty home is passed on as it is, because joining to it would give the relative path
    // .cache/name, below the working directory.
    return home.empty() ? home : home / ".cache" / name;
}

std::filesystem::path App::ExecutableFolder() {
    // The link names the running binary, so the answer depends neither on the working directory
    // nor on how the program was started. read_symlink throws if it cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

int App::TargetFrameRate() {
    return sState.targetFrameRate;
}

void App::SetTargetFrameRate(int framesPerSecond) {
    // Zero or less goes back to 60, which also keeps MainLoop::FramePeriod from dividing by zero.
    sState.targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void App::Quit() {
    sState.isQuitRequested = true;
}

bool App::IsQuitRequested() {
    return sState.isQuitRequested;
}

void App::WithdrawQuit() {
    sState.isQuitRequested = false;
}

bool App::IsWebAddress(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter); });
}

// Without a question mark find gives npos, and substr then keeps the whole address.
void App::OpenUrl(const std::string& url) {
    // The query may hold a key.
    const std::string page = url.substr(0, url.find('?'));
    if (!IsWebAddress(url)) {
        Log::Warning("\"{}\" is not a web address and is not opened", page);
        return;
    }
    Log::Info("Opening {}", page);
    onOpenUrl(url);
}
