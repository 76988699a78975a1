// SIGKILL in the middle of a visit, then a start.

#include "attacks/saves/Attacks.h"

#include "attacks/saves/GameProcess.h"
#include "attacks/saves/History.h"
#include "attacks/saves/Round.h"

#include <sys/mman.h>

#include <atomic>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int kNoStep = -1;

// In memory that the game's process shares with this one.
std::atomic<int>& StepsBegun() {
    static auto* const steps =
        new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            std::atomic<int>;
    return *steps;
}

// Saving takes little of the time, so a kill may be aimed at a step. Answers false when it came too late.
bool KillDuring(const History& history, const fs::path& folder, int aimedStep, RandomStream& chance) {
    StepsBegun() = 0;
    GameProcess game([&] {
        FaultyDisk::Watch(folder, [aimedStep](int step) {
            StepsBegun() = step + 1;
            if (step == aimedStep)
                GameProcess::Pause();
            return 0;
        });
        History::Play(*history.visit, folder);
    });
    if (aimedStep == kNoStep)
        std::this_thread::sleep_for(history.duration * chance.Value());
    else
        game.AwaitPause();
    return game.Kill();
}

// The step that had begun has either happened or not.
void ExpectOldOrNew(const History& history, const fs::path& folder) {
    const Saves found = Saves::In(folder);
    if (found != history.saves.at(std::max(0, StepsBegun() - 1)))
        found.Expect(history.saves.at(StepsBegun()));
}

void StartAgain(const fs::path& folder) {
    GameProcess([&] {
        Sitting sitting(folder, Visit::All().back().scene);
        sitting.Tour();
        sitting.Quit();
    }).Finish();
    for (const std::string& name : FilesIn(folder))
        if (name != Saves::kSettings && !name.ends_with(".txt") && !name.ends_with(".png"))
            throw Failure("{} is left after the next start", name);
}

} // namespace

void AttackWithKills(Round& round) {
    const std::vector<History> histories = History::OfVisits(round);
    for (int trial = 0; round.GoesOn(trial); ++trial) {
        const History& history = histories[trial / 2 % histories.size()];
        const int aimedStep = trial % 2 == 0 ? kNoStep : round.Chance().Range(0, history.StepCount());
        round.Try(history.visit->scene, [&] {
            fs::path folder = round.FreshFolder();
            while (!KillDuring(history, folder, aimedStep, round.Chance()) && aimedStep == kNoStep)
                folder = round.FreshFolder();
            round.Tally("kills in the visit to " + history.visit->scene);
            round.Tally("kills that left a temporary file", !FilesIn(folder, ".tmp").empty());
            ExpectOldOrNew(history, folder);
            StartAgain(folder);
        });
    }
}
