#include "Game.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/errors/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/pictures/Texture.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Settings.h"

#include <fmt/format.h>

#include <future>

namespace {

struct Options {
    WindowOptions window{.title = kGameTitle};
    std::string locale;
    std::string dataFolder;
    bool isVerbose = false;
};

std::string LanguageChoices() {
    std::vector<std::string_view> codes;
    codes.reserve(kSpokenLanguages.size());
    for (const SpokenLanguage& spoken : kSpokenLanguages)
        codes.push_back(spoken.code);
    return fmt::format("{}; else the system's", fmt::join(codes, ", "));
}

void DescribeOptions(CLI::App& commandLine, Options& options) {
    commandLine.add_flag("--fullscreen", options.window.isFullscreen, "Fill the screen");
    AddSizeOption(commandLine, options.window.size);
    commandLine.add_option("--language", options.locale, LanguageChoices())->type_name("CODE");
    commandLine
        .add_option("--data-dir", options.dataFolder,
                    "Where to keep saves; else $XDG_DATA_HOME/petalwick, or ~/.local/share/petalwick without it")
        ->type_name("DIR");
    commandLine.add_flag("--verbose", options.isVerbose, "Also print what the game does, not only what went wrong");
    commandLine.set_version_flag("--version", fmt::format("{} {}", kGameTitle, GameVersion()));
}

void Play(const Options& options) {
    GameSetup setup;
    setup.dataFolder = options.dataFolder.empty() ? App::UserDataFolder("petalwick").string() : options.dataFolder;
    setup.language = options.locale.empty() ? LanguageOfEnvironment() : LanguageOfLocale(options.locale);

    const FolderLock lock(setup.dataFolder);
    Renderer::KeepFreedMemory();
    if (const std::filesystem::path cache = App::UserCacheFolder("petalwick"); !cache.empty())
        Renderer::KeepCompiledProgramsIn(cache / "programs");
    // Opening the window is the slowest part of a start, and the disk is read meanwhile, the first frame's backdrop
    // among it. What that thread reads meanwhile goes slowly, and the icon's pixels took 15 to 25 ms there, which the
    // first scene came to wait for; they come last instead, and nothing waits for them until the first frame is shown.
    std::promise<void> preparing;
    std::future<void> prepared = preparing.get_future();
    std::future<Bitmap> icon = std::async(std::launch::async, [&setup, &preparing] {
        std::shared_ptr<Texture> texture;
        try {
            PrepareGame(setup);
            ReadAheadFirstFrame(setup);
            texture = Resources::Load<Texture>("app_icon");
        } catch (...) {
            preparing.set_exception(std::current_exception());
            return Bitmap();
        }
        preparing.set_value();
        // No scene shows it, so nothing else reaches these pixels.
        return texture ? texture->Pixels() : Bitmap();
    });
    Window window(options.window);
    const AudioDevice soundDevice;
    Engine engine;
    MainLoop loop(window, engine);
    prepared.get();
    // Converting it for the desktop is left until the first frame has been shown.
    loop.AfterFirstFrame([&window, &icon] {
        if (Bitmap picture = icon.get(); !picture.IsEmpty())
            window.SetIcon(std::move(picture));
    });
    if (Settings::IsOutOfReach())
        Log::Warning(
            "{} cannot hold saves, so nothing of this game will be kept while that lasts. Another folder can be "
            "given with --data-dir.",
            setup.dataFolder.string());
    ShowFirstScene(setup);
    loop.Run();
}

} // namespace

int main(int count, char** words) {
    // Before anything that may be slow, such as a disk that wakes up, so that a signal at the start is not the end.
    MainLoop::CatchQuitSignals();
    try {
        Options options;
        CLI::App commandLine("Petalwick, a game about a small fairy and her meadow.", "petalwick");
        DescribeOptions(commandLine, options);
        if (const std::optional<int> status = ParseCommandLine(commandLine, count, words))
            return *status;
        if (options.isVerbose)
            Log::printedFrom = LogLevel::Info;
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
