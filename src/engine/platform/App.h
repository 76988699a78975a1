#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/platform/SystemLanguage.h"

#include <filesystem>
#include <string>
#include <string_view>

// What the program is told about itself before its first frame.
struct AppSetup {
    std::string version;
    std::string identifier;
    std::filesystem::path dataFolder;
    SystemLanguage language = SystemLanguage::English;
};

// The running program as the system sees it: who it is, where it may write, and the few things it asks of the desktop.
class App {
public:
    // Only the real window's loop attaches the browser, so tests and scripted runs never open a page.
    static inline Delegate<void(const std::string& url)> onOpenUrl;

    // Begins a run; also forgets the frame rate and the quit request of an earlier one.
    static void SetUp(AppSetup setup);

    static const std::string& Version();
    static const std::string& Identifier();
    static SystemLanguage Language();
    // Where saves are kept. Fails when none was set up, so that nothing is ever written to a folder by accident.
    static const std::filesystem::path& DataFolder();

    // `name` below $XDG_DATA_HOME, or else below ~/.local/share.
    static std::filesystem::path UserDataFolder(std::string_view name);
    // `name` below $XDG_CACHE_HOME, or else below ~/.cache, for what can always be made again. Empty without a home
    // folder.
    static std::filesystem::path UserCacheFolder(std::string_view name);
    static std::filesystem::path ExecutableFolder();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The running frame is finished; then the quit and destruction calls run.
    static void Quit();
    static bool IsQuitRequested();
    static void WithdrawQuit();

    // An http or https address, without control characters.
    static bool IsWebAddress(std::string_view url);
    // Shows a web page in the player's browser. Anything but an http or https address is logged and refused.
    static void OpenUrl(const std::string& url);
};
