#pragma once

#include "engine/core/Random.h"
#include "engine/core/errors/Failure.h"
#include "engine/storage/TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

// One round of an attack: the saves that it starts from, its chance, and its figures.
class Round {
public:
    // Plays a first day, which leaves one of every save.
    Round(int count, std::uint64_t seed, std::chrono::seconds timeLimit);

    int Count() const { return mCount; }
    std::uint64_t Seed() const { return mSeed; }
    bool GoesOn(int done) const { return done < mCount && std::chrono::steady_clock::now() < mDeadline; }
    RandomStream& Chance() { return mChance; }
    // The data folder, once more as the first day left it.
    std::filesystem::path FreshFolder() const;

    // A trial that fails is a fault. It is printed under that name, and the round goes on.
    void Try(const std::string& name, const std::function<void()>& trial);
    void Tally(const std::string& figure, int amount = 1) { mFigures[figure] += amount; }
    // Prints the figures, and answers whether the round went without a fault.
    bool Report() const;

private:
    int mCount;
    std::uint64_t mSeed;
    std::chrono::steady_clock::time_point mDeadline;
    RandomStream mChance;
    TemporaryFolder mFirstDay;
    TemporaryFolder mScratch;
    std::map<std::string, int> mFigures;
    int mTrials = 0;
    int mFaults = 0;
};

template <class List>
const auto& AnyOf(const List& list, RandomStream& chance) {
    return list[chance.Range(0, static_cast<int>(std::size(list)))];
}

template <class Item>
std::vector<Item> Shuffled(std::vector<Item> items, RandomStream& chance) {
    for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
        std::swap(items[last], items[chance.Range(0, last + 1)]);
    return items;
}
