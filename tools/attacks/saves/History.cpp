/*
 * Plays a visit in a child that stops before each step of the disk, while the parent reads the
 * folder. So saves[n] is what a cut just before step n would leave, and the last entry is the
 * finished visit.
 */
#include "attacks/saves/History.h"

#include "attacks/saves/GameProcess.h"
#include "attacks/saves/Round.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kQuitting = "She quits.";

History Record(const Visit& visit, Round& round) {
    History history{&visit};
    const fs::path folder = round.FreshFolder();
    auto resumed = std::chrono::steady_clock::now();
    GameProcess game([&] {
        // The answer 0 after the pause lets the step go ahead.
        FaultyDisk::Watch(folder, [](int) { return GameProcess::Pause(), 0; });
        History::Play(visit, folder);
    });
    for (; game.AwaitPause(); game.Resume()) {
        // Counts only the time that the child runs, not the reading of its saves between two
        // steps.
        history.duration += std::chrono::steady_clock::now() - resumed;
        history.saves.push_back(Saves::In(folder));
        history.stepsOfPlay += game.Log().find(kQuitting) == std::string::npos;
        resumed = std::chrono::steady_clock::now();
    }
    history.saves.push_back(Saves::In(folder));
    return history;
}

} // namespace

std::vector<History> History::OfVisits(Round& round) {
    constexpr int kTrialsWorthAVisit = 2;
    std::vector<History> histories;
    // A round of 5 trials records three visits, since 0, 2 and 4 are below 5 and 6 is not.
    for (const Visit& visit : Visit::All())
        if (std::ssize(histories) * kTrialsWorthAVisit < round.Count())
            histories.push_back(Record(visit, round));
    return histories;
}

void History::Play(const Visit& visit, const fs::path& folder) {
    Sitting sitting(folder, visit.scene);
    sitting.Play(visit.stay);
    sitting.Play(visit.leaving);
    sitting.Linger();
    Log::Info("{}", kQuitting);
    sitting.Quit();
}
