// A visit while the disk fails, is full or may not be written to, while another program holds the settings locked, or
// while the data folder is taken away.

#include "attacks/saves/Attacks.h"

#include "attacks/saves/GameProcess.h"
#include "attacks/saves/History.h"
#include "attacks/saves/Round.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/ForeignDatabase.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace fs = std::filesystem;

namespace {

enum class Trouble {
    OneStep,
    FullUntilSheLeaves,
    FullForGood,
    ReadOnlyUntilSheLeaves,
    ReadOnlyForGood,
    LockedUntilSheLeaves,
    LockedForGood,
    FolderMoved,
    FolderDeleted
};
constexpr const char* kTroubleNames[] = {
    "one step fails",     "full until she leaves",   "full for good",   "read-only until she leaves",
    "read-only for good", "locked until she leaves", "locked for good", "the folder moved away",
    "the folder deleted"};

struct Case {
    const History* history = nullptr;
    Trouble trouble = Trouble::OneStep;
    int firstStep = 0;

    bool IsReadOnly() const {
        return trouble == Trouble::ReadOnlyUntilSheLeaves || trouble == Trouble::ReadOnlyForGood;
    }
    bool IsLocked() const { return trouble == Trouble::LockedUntilSheLeaves || trouble == Trouble::LockedForGood; }
    bool IsForGood() const {
        return trouble == Trouble::FullForGood || trouble == Trouble::ReadOnlyForGood ||
               trouble == Trouble::LockedForGood;
    }
    // The disk itself stays sound: the folder goes at that step, as when someone deletes or moves it while she plays.
    bool TakesTheFolder() const { return trouble == Trouble::FolderMoved || trouble == Trouble::FolderDeleted; }
};

constexpr const char* kStruck = "The disk refuses.";
constexpr const char* kTaken = "The folder is taken away.";
constexpr const char* kStops = "She stops:";
constexpr const char* kSettingsSyncFailed = "error: Cannot save the settings: disk I/O error";

std::vector<Case> CasesOf(const std::vector<History>& histories) {
    std::vector<Case> cases;
    for (const History& history : histories) {
        for (const Trouble trouble : {Trouble::ReadOnlyUntilSheLeaves, Trouble::ReadOnlyForGood,
                                      Trouble::LockedUntilSheLeaves, Trouble::LockedForGood})
            cases.push_back({&history, trouble});
        for (int step = 0; step < history.StepCount(); ++step) {
            cases.push_back({&history, Trouble::FullForGood, step});
            if (step < history.stepsOfPlay)
                for (const Trouble trouble :
                     {Trouble::OneStep, Trouble::FullUntilSheLeaves, Trouble::FolderMoved, Trouble::FolderDeleted})
                    cases.push_back({&history, trouble, step});
        }
    }
    return cases;
}

void SetWritable(const fs::path& folder, bool isWritable) {
    const auto change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry, fs::perms::owner_write, change);
}

// Another program, which holds the settings' write lock from before the game starts until it is ended.
class Locker {
public:
    explicit Locker(const fs::path& database) {
        int ready[2];
        if (pipe(ready) != 0 || (mId = fork()) < 0)
            throw Failure("no locking program can be started: {}", std::strerror(errno));
        if (mId == 0)
            HoldLock(database, ready[1]);
        close(ready[1]);
        char byte = 0;
        const bool isLocked = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        if (!isLocked)
            throw Failure("{} could not be locked", database.string());
    }
    ~Locker() {
        kill(mId, SIGKILL);
        waitpid(mId, nullptr, 0);
    }
    Locker(const Locker&) = delete;

private:
    [[noreturn]] static void HoldLock(const fs::path& database, int ready) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Guarded([&] {
            const ForeignDatabase::WriteLock lock(database);
            if (write(ready, "!", 1) == 1)
                for (;;)
                    pause();
        });
        std::_Exit(EXIT_FAILURE);
    }

    pid_t mId = 0;
};

fs::path PlaceAwayFrom(const fs::path& folder) {
    return folder.parent_path() / "away";
}

void TakeAway(const Case& trial, const fs::path& folder) {
    Log::Info("{}", kTaken);
    if (trial.trouble == Trouble::FolderMoved)
        fs::rename(folder, PlaceAwayFrom(folder));
    else
        fs::remove_all(folder);
}

// What she finds may differ once the folder has gone, since what the game had not read went with it. Where her script
// no longer fits, she quits.
void PlayAsFarAsItGoes(Sitting& sitting, const Script& script) {
    try {
        sitting.Play(script);
    } catch (const Failure& unfit) {
        Log::Info("{} {}", kStops, unfit.what());
    }
}

// A disk that comes back must be written to without her quitting, so such a visit ends in a crash. One that lost its
// folder plays on as far as it goes, and she quits.
void PlayThrough(const Case& trial, const fs::path& folder) {
    std::unique_ptr<Locker> locker = trial.IsLocked() ? std::make_unique<Locker>(folder / Saves::kSettings) : nullptr;
    // A locked database has a sound disk under it.
    bool isOver = trial.IsReadOnly() || trial.IsLocked();
    FaultyDisk::ObeyPermissions();
    FaultyDisk::Watch(folder, [&](int step) {
        if (trial.TakesTheFolder()) {
            if (step == trial.firstStep)
                TakeAway(trial, folder);
            return 0;
        }
        if (trial.trouble == Trouble::OneStep ? step != trial.firstStep : step < trial.firstStep || isOver)
            return 0;
        Log::Info("{}", kStruck);
        return trial.trouble == Trouble::OneStep ? EIO : ENOSPC;
    });
    SetWritable(folder, !trial.IsReadOnly());

    const Visit& visit = *trial.history->visit;
    Sitting sitting(folder, visit.scene, {"Cannot write", "Cannot save the settings", "Cannot open"});
    if (trial.TakesTheFolder()) {
        PlayAsFarAsItGoes(sitting, visit.stay);
        PlayAsFarAsItGoes(sitting, visit.leaving);
        sitting.Linger();
        return sitting.Quit();
    }
    sitting.Play(visit.stay);
    if (!trial.IsForGood()) {
        isOver = true;
        SetWritable(folder, true);
        locker.reset();
    }
    sitting.Play(visit.leaving);
    sitting.Linger();
    // Only a quit may wait, since no frame is held up then.
    if (const auto slept = FaultyDisk::SleptForLocks(); slept.count() > 0)
        throw Failure("frames waited {} ms for the lock", slept.count() / 1000.0);
    if (!trial.IsForGood())
        sitting.Die();
    sitting.Quit();
}

// When the first step to fail is the sync of a settings transaction, SQLite takes that transaction back, and its
// next try may spoil what the log holds of it. So a disk that stays full may then keep the saves from before it.
bool FirstFailureWasASettingsSync(const std::string& log) {
    const std::size_t struck = log.find(kStruck);
    const std::size_t failure = log.find("error: ", struck);
    return struck != std::string::npos && failure != std::string::npos &&
           log.compare(failure, std::strlen(kSettingsSyncFailed), kSettingsSyncFailed) == 0;
}

void ExpectSavesOf(const History& history, int step, const fs::path& folder, const std::string& log) {
    const Saves found = Saves::In(folder);
    const Saves& expected = history.saves.at(step);
    int before = step;
    while (before > 0 && history.saves.at(before) == expected)
        --before;
    if (found != history.saves.at(before) || !FirstFailureWasASettingsSync(log))
        found.Expect(expected);
}

// A painting is a file of its own, outside the settings' transaction, so a lock on them does not keep it back.
Saves WithoutPaintings(Saves saves) {
    std::erase_if(saves.values, [](const auto& entry) { return entry.first.ends_with(".png"); });
    return saves;
}

// Where she could play to the end, the folder holds what the undisturbed visit left: every setting and every file.
void ExpectAsUndisturbed(const Case& trial, const Saves& found) {
    found.Expect(trial.history->saves.back());
}

// Else she stopped where what she found no longer fitted her script. The folder still holds every save that it held
// when it went, the files as well as the settings, each as it was then or as the undisturbed visit made it later: a
// file without the settings that it goes with, or settings without their file, would cost her what she paid for.
void ExpectEverySave(const Case& trial, const Saves& found) {
    const std::vector<Saves>& saves = trial.history->saves;
    for (const auto& [name, value] : saves.at(trial.firstStep).values) {
        const auto kept = found.values.find(name);
        if (kept == found.values.end())
            throw Failure("the new folder lacks {}", name);
        const auto holdsIt = [&](const Saves& moment) {
            const auto then = moment.values.find(name);
            return then != moment.values.end() && then->second == kept->second;
        };
        if (std::none_of(saves.begin() + trial.firstStep, saves.end(), holdsIt))
            throw Failure("the new folder's {} is none that the visit had from then on", name);
    }
}

// What is saved once the folder has gone makes a new one in its place, with all her settings and files, so that a file
// there never comes without the coins that paid for it, nor coins without the file. The quit saves at the latest.
void CheckFolderAnew(const Case& trial, const fs::path& folder, const std::string& log) {
    if (!fs::exists(folder))
        throw Failure("no folder was made anew");
    const Saves found = Saves::In(folder);
    if (log.find(kStops) == std::string::npos)
        ExpectAsUndisturbed(trial, found);
    else
        ExpectEverySave(trial, found);
}

void Check(const Case& trial, const fs::path& folder, const std::string& log) {
    if (trial.TakesTheFolder())
        return CheckFolderAnew(trial, folder, log);
    const History& history = *trial.history;
    if (trial.trouble == Trouble::LockedForGood)
        WithoutPaintings(Saves::In(folder)).Expect(WithoutPaintings(history.saves.front()));
    else if (trial.IsForGood())
        ExpectSavesOf(history, trial.firstStep, folder, log);
    else
        Saves::In(folder).Expect(history.saves.at(history.stepsOfPlay));
    for (const char* litter : {".tmp", ".damaged"})
        if (!FilesIn(folder, litter).empty())
            throw Failure("a {} file is left", litter);

    // Closing only folds the settings' log into their file. When that fails, the log keeps them as well.
    const bool wasStruck = trial.IsReadOnly() || trial.IsLocked() || log.find(kStruck) != std::string::npos;
    if (wasStruck && trial.firstStep < history.stepsOfPlay && log.find(": Cannot ") == std::string::npos)
        throw Failure("the failure was not logged");
}

// Her very first start, in a folder that is not there yet. Each folder that the first day's saves make must be on the
// disk before the files in it are, or a power cut could take her first outfit and painting from settings that paid.
void PlayAFirstStart(const fs::path& folder) {
    FaultyDisk::Watch(folder, [](int) { return 0; });
    Sitting::PlayFirstDay(folder);
    std::string atRisk;
    for (const fs::path& made : FaultyDisk::FoldersLeftAtRisk())
        atRisk += " " + made.string();
    if (!atRisk.empty())
        throw Failure("not synced in the folder above before a file went into them:{}", atRisk);
}

void TryAFirstStart(Round& round) {
    round.Tally("first starts");
    round.Try("a first start", [] {
        const TemporaryFolder place;
        const fs::path folder = fs::canonical(place.Path()) / "data";
        GameProcess([&] { PlayAFirstStart(folder); }).Finish();
    });
}

} // namespace

void AttackWithFailingDisk(Round& round) {
    TryAFirstStart(round);
    const std::vector<History> histories = History::OfVisits(round);
    // Always in the same order, of which each seed takes the next stretch, so that a few rounds try every case.
    RandomStream order;
    const std::vector<Case> cases = Shuffled(CasesOf(histories), order);
    const std::size_t first = (round.Seed() - 1) * round.Count();
    round.Tally("cases to choose from", static_cast<int>(cases.size()));
    for (const History& history : histories)
        round.Tally("steps of the disk in all visits", history.StepCount());

    for (int number = 0; number < std::ssize(cases) && round.GoesOn(number); ++number) {
        const Case& trial = cases[(first + number) % cases.size()];
        const char* const trouble = kTroubleNames[static_cast<int>(trial.trouble)];
        round.Tally(trouble);
        round.Try(fmt::format("{}, {}, step {}", trial.history->visit->scene, trouble, trial.firstStep), [&] {
            const fs::path folder = round.FreshFolder();
            fs::remove_all(PlaceAwayFrom(folder));
            GameProcess game([&] { PlayThrough(trial, folder); });
            const bool hasPlayed = Guarded([&] { game.Finish(); });
            // Whatever came of it, or the folder could not be cleared away.
            if (fs::exists(folder))
                SetWritable(folder, true);
            if (!hasPlayed)
                throw Failure("the game did not go on");
            Check(trial, folder, game.Log());
        });
    }
}
