#include "Game.h"

#include "app/GameApplication.h"
#include "engine/core/errors/Failure.h"
#include "engine/platform/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/pictures/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/Settings.h"

namespace {

constexpr const char* kPackageIdentifier = "com.pellworth.petalwick";
constexpr const char* kSettingsFile = "settings.db";
// Fills the splash, and is the one large picture of its first frame.
constexpr const char* kSplashBackdrop = "splash_backdrop";

void MountContent(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw Failure("The game's content is missing from {}.", folder.string());
    Resources::Mount(folder);
}

// Any other scene finds the game's services running and the device's pictures as they would be after the splash.
void StartWithoutSplash() {
    GameApplication::StartupScene.clear();
    GameApplication::Instance();
    Renderer::ReleasePictures();
}

} // namespace

std::string GameVersion() {
    return PETALWICK_VERSION;
}

void PrepareGame(const GameSetup& setup) {
    App::SetUp({.version = GameVersion(),
                .identifier = kPackageIdentifier,
                .dataFolder = std::filesystem::absolute(setup.dataFolder),
                .language = setup.language});
    MountContent(App::ExecutableFolder() / "content");
    for (const std::filesystem::path& folder : setup.moreContent)
        MountContent(folder);

    const std::filesystem::path settings = App::DataFolder() / kSettingsFile;
    // Before the settings open, since that already writes, and a folder that goes away even then must come back whole.
    SaveFiles::KnowEverySaveBeside(settings);
    Settings::Open(settings);
    SaveFiles::FinishUnwritten();
}

void ReadAheadFirstFrame(const GameSetup& setup) {
    if (setup.firstScene != kStartScene)
        return;
    if (const auto backdrop = Resources::Load<Sprite>(kSplashBackdrop))
        Renderer::ReadAhead(*backdrop->texture, 0);
}

void ShowFirstScene(const GameSetup& setup) {
    RegisterGameBehaviours();
    GameApplication::ConnectTables();
    setup.beforeFirstScene();
    if (setup.firstScene != kStartScene)
        StartWithoutSplash();
    if (!Scenes::LoadNow(setup.firstScene))
        throw Failure("The game cannot start without the scene {}.", setup.firstScene);
}

void StartGame(const GameSetup& setup) {
    PrepareGame(setup);
    ReadAheadFirstFrame(setup);
    ShowFirstScene(setup);
}
