// The game is told to end while she is still in a scene. It must save what leaving that scene would have.

#include "attacks/saves/Attacks.h"

#include "attacks/saves/GameProcess.h"
#include "attacks/saves/Round.h"
#include "attacks/saves/Saves.h"
#include "attacks/saves/Sitting.h"
#include "engine/platform/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

#include <SDL_events.h>

#include <csignal>

namespace fs = std::filesystem;

namespace {

enum class Way { Terminated, WindowClosed };

Saves SavesAfterLeaving(const Visit& visit, const fs::path& folder) {
    GameProcess([&] {
        Sitting sitting(folder, visit.scene);
        sitting.Play(visit.stay);
        sitting.Play(visit.leaving);
        sitting.Quit();
    }).Finish();
    return Saves::In(folder);
}

void ExpectSecondCopyToLeave(const fs::path& folder) {
    const TemporaryFolder scratch;
    const fs::path log = scratch.Path() / "log";
    const Saves before = Saves::In(folder);
    const int status = std::system(
        fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 '{}' --data-dir '{}' 2>'{}'",
                    (App::ExecutableFolder() / "petalwick").string(), folder.string(), log.string())
            .c_str());
    if (status == 0 || Files::Read(log).value().find("already running") == std::string::npos)
        throw Failure("a second copy did not say so and leave");
    Saves::In(folder).Expect(before);
}

void EndDuring(const Visit& visit, const fs::path& folder, Way way) {
    GameProcess game([&] {
        Sitting sitting(folder, visit.scene);
        sitting.Play(visit.stay);
        MainLoop loop = sitting.GetPlayer().DesktopLoop();
        GameProcess::Pause();
        if (SDL_Event close{.type = SDL_QUIT}; way == Way::WindowClosed)
            SDL_PushEvent(&close);
        loop.Run();
        sitting.Quit();
    });
    game.AwaitPause();
    ExpectSecondCopyToLeave(folder);
    if (way == Way::Terminated)
        game.Signal(SIGTERM);
    game.Resume();
    game.Finish();
}

// The way home asks for a rating and shows the meadow's banner, and she has not gone it.
Saves WithoutTheWayHome(Saves saves) {
    std::erase_if(saves.values, [](const auto& entry) {
        return entry.first.starts_with("settings.db/Rate") || entry.first.find("_banner_") != std::string::npos;
    });
    return saves;
}

} // namespace

void AttackWithEndings(Round& round) {
    const std::vector<Visit> visits = Shuffled(Visit::All(), round.Chance());
    const int firstWay = round.Chance().Range(0, 2);
    for (int trial = 0; round.GoesOn(trial); ++trial) {
        const Visit& visit = visits[trial % visits.size()];
        const Way way = Way((firstWay + trial % visits.size() + trial / visits.size()) % 2);
        const char* const name = way == Way::Terminated ? "SIGTERM" : "window closed";
        round.Tally(name);
        round.Try(fmt::format("{}, {}", visit.scene, name), [&] {
            const Saves afterLeaving = SavesAfterLeaving(visit, round.FreshFolder());
            const fs::path folder = round.FreshFolder();
            EndDuring(visit, folder, way);
            WithoutTheWayHome(Saves::In(folder)).Expect(WithoutTheWayHome(afterLeaving));
        });
    }
}
