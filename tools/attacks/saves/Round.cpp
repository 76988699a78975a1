/*
 * Plays the first day once and hands each trial a copy of its saves. Try turns a trial's exception
 * into a counted fault, and Report sums up at the end.
 */
#include "attacks/saves/Round.h"

#include "attacks/saves/GameProcess.h"
#include "attacks/saves/Sitting.h"

namespace fs = std::filesystem;

Round::Round(int count, std::uint64_t seed, std::chrono::seconds timeLimit)
    : mCount(count), mSeed(seed), mDeadline(std::chrono::steady_clock::now() + timeLimit), mChance(seed) {
    // Finish throws if the first day fails, so no round starts from broken saves.
    GameProcess([this] { Sitting::PlayFirstDay(mFirstDay.Path()); }).Finish();
}

fs::path Round::FreshFolder() const {
    const fs::path folder = fs::canonical(mScratch.Path()) / "data";
    // Every call uses the same path, so a new folder wipes the one handed out before.
    fs::remove_all(folder);
    fs::copy(mFirstDay.Path(), folder, fs::copy_options::recursive);
    return folder;
}

void Round::Try(const std::string& name, const std::function<void()>& trial) {
    ++mTrials;
    try {
        trial();
    } catch (const std::exception& fault) {
        ++mFaults;
        fmt::print(stderr, "FAULT in trial {}, {}: {}\n", mTrials, name, fault.what());
    }
}

bool Round::Report() const {
    for (const auto& [figure, amount] : mFigures)
        fmt::print("{:8} {}\n", amount, figure);
    fmt::print("{:8} trials\n{:8} faults\n", mTrials, mFaults);
    return mFaults == 0;
}
