// The game is told to end while she is still in a scene, or while it starts. In a scene it must save what leaving that
// scene would have; at the start it must keep her saves as they were. Either way it leaves in good order.

#include "attacks/saves/Attacks.h"

#include "attacks/saves/GameProcess.h"
#include "attacks/saves/Round.h"
#include "attacks/saves/Saves.h"
#include "attacks/saves/Sitting.h"
#include "engine/platform/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

#include <SDL_events.h>

#include <unistd.h>

#include <csignal>
#include <cstring>
#include <regex>
#include <thread>

namespace fs = std::filesystem;

namespace {

// SIGTERM comes at shutdown, SIGHUP when her terminal closes or she logs out, SIGINT with Ctrl-C.
struct HowItEnds {
    const char* name;
    // None for closing the window.
    int signal = 0;
};

constexpr HowItEnds kInAScene[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"window closed"}};
// There is no window yet to close.
constexpr HowItEnds kAtTheStart[] = {
    {"SIGTERM at the start", SIGTERM}, {"SIGHUP at the start", SIGHUP}, {"SIGINT at the start", SIGINT}};
static_assert(std::size(kInAScene) == std::size(kAtTheStart));
constexpr int kEndings = std::size(kInAScene);

// Takes in the splash and the way to the meadow.
constexpr int kLongestStartMilliseconds = 4000;
constexpr std::chrono::seconds kLongestWaitForHandlers{20};
constexpr std::chrono::milliseconds kLook{1};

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

void EndDuring(const Visit& visit, const fs::path& folder, const HowItEnds& ending) {
    GameProcess game([&] {
        Sitting sitting(folder, visit.scene);
        sitting.Play(visit.stay);
        MainLoop loop = sitting.GetPlayer().DesktopLoop();
        GameProcess::Pause();
        if (SDL_Event close{.type = SDL_QUIT}; ending.signal == 0)
            SDL_PushEvent(&close);
        loop.Run();
        sitting.Quit();
    });
    game.AwaitPause();
    ExpectSecondCopyToLeave(folder);
    if (ending.signal != 0)
        game.Signal(ending.signal);
    game.Resume();
    game.Finish();
}

// The program as she starts it, off screen. A signal before it answers any finds the system still loading its
// libraries, when nothing of hers is at stake; from then on any moment of the start will do.
void EndWhileStarting(const fs::path& folder, const HowItEnds& ending, RandomStream& chance) {
    const std::string program = (App::ExecutableFolder() / "petalwick").string();
    GameProcess game([&] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), nullptr);
        throw Failure("{} does not start: {}", program, std::strerror(errno));
    });
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWaitForHandlers;
    while (!game.Catches(SIGINT) && !game.Catches(SIGTERM)) {
        if (std::chrono::steady_clock::now() > giveUp)
            throw Failure("the game never came to answer a signal:\n{}", game.Log());
        std::this_thread::sleep_for(kLook);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(chance.Range(0, kLongestStartMilliseconds)));
    game.Signal(ending.signal);
    game.Finish();
}

// The way home asks for a rating and shows the meadow's banner, and she has not gone it.
Saves WithoutTheWayHome(Saves saves) {
    std::erase_if(saves.values, [](const auto& entry) {
        return entry.first.starts_with("settings.db/Rate") || entry.first.find("_banner_") != std::string::npos;
    });
    return saves;
}

// Such as settings.db/v1.0.0.1_reward_shop739676: what an advert placement has left for a day.
bool IsAdvertAllowance(const std::string& name) {
    static const std::regex allowance{R"(settings\.db/v[0-9.]+_[a-z_]+[0-9]+)"};
    return std::regex_match(name, allowance);
}

// A start refills the day's advert limits and forgets those of other days, and the meadow begins a new round of the
// shop once the clock has passed the last one. None of that is hers.
bool IsRenewedByAStart(const std::string& name) {
    return IsAdvertAllowance(name) || name == "settings.db/__shopbag_time__";
}

// What the folder holds of what it held before.
Saves Keeping(Saves saves, const Saves& before) {
    std::erase_if(saves.values, [&](const auto& entry) {
        return !before.values.contains(entry.first) || IsRenewedByAStart(entry.first);
    });
    return saves;
}

Saves WithoutWhatAStartRenews(Saves saves) {
    std::erase_if(saves.values, [](const auto& entry) { return IsRenewedByAStart(entry.first); });
    return saves;
}

void TryInScene(Round& round, const Visit& visit, const HowItEnds& ending) {
    round.Try(fmt::format("{}, {}", visit.scene, ending.name), [&] {
        const Saves afterLeaving = SavesAfterLeaving(visit, round.FreshFolder());
        const fs::path folder = round.FreshFolder();
        EndDuring(visit, folder, ending);
        WithoutTheWayHome(Saves::In(folder)).Expect(WithoutTheWayHome(afterLeaving));
    });
}

void TryAtTheStart(Round& round, const HowItEnds& ending) {
    round.Try(ending.name, [&] {
        const fs::path folder = round.FreshFolder();
        const Saves before = Saves::In(folder);
        EndWhileStarting(folder, ending, round.Chance());
        Keeping(Saves::In(folder), before).Expect(WithoutWhatAStartRenews(before));
    });
}

} // namespace

// The start is one place more after the scenes, and each place meets the endings by turns.
void AttackWithEndings(Round& round) {
    const std::vector<Visit> visits = Shuffled(Visit::All(), round.Chance());
    const int places = static_cast<int>(visits.size()) + 1;
    const int firstWay = round.Chance().Range(0, kEndings);
    for (int trial = 0; round.GoesOn(trial); ++trial) {
        const int place = trial % places;
        const int way = (firstWay + place + trial / places) % kEndings;
        const bool isStart = place == places - 1;
        const HowItEnds& ending = isStart ? kAtTheStart[way] : kInAScene[way];
        round.Tally(ending.name);
        if (isStart)
            TryAtTheStart(round, ending);
        else
            TryInScene(round, visits[place], ending);
    }
}
