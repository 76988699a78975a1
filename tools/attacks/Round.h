#pragma once

#include "engine/core/Failure.h"
#include "engine/core/Random.h"
#include "engine/storage/TemporaryFolder.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

// One round of an attack: the saves that it starts from, its chance, and its figures.
class Round {
public:
    // Plays a first day, which leaves one of every save.
    Round(int count, std::uint64_t seed);

    int Count() const { return mCount; }
    RandomStream& Chance() { return mChance; }
    // The data folder, once more as the first day left it.
    std::filesystem::path FreshFolder() const;

    // A trial that fails is a fault. It is printed under that name, and the round goes on.
    void Try(const std::string& name, const std::function<void()>& trial);
    void Tally(const std::string& figure, int amount = 1) { mFigures[figure] += amount; }
    // Prints the figures, and answers whether the round went without a fault.
    bool Report() const;

    template <class Case>
    std::vector<Case> Shuffled(std::vector<Case> cases) {
        for (int last = static_cast<int>(cases.size()) - 1; last > 0; --last)
            std::swap(cases[last], cases[mChance.Range(0, last + 1)]);
        return cases;
    }

private:
    int mCount;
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
