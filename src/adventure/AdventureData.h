#pragma once

#include <vector>

// How far the heroine has come, as it is kept in "Adventure.txt". It changes only between turns, so a turn that is cut
// short before it has paid anything is simply played again.
struct AdventureData {
    // A new record when the file is missing or damaged.
    static AdventureData Load();
    // Keeps a file that does not fit the tables, before a new record takes its place.
    static void SetCopyAside();
    static AdventureData StartOf(int level);

    void Save() const;

    int level = 0;
    // On a closed path it counts on past the last point.
    int curWayPointIndex = 0;
    // The next roll's place in the level's dice list.
    int diceConfigIndex = 0;
    // The points whose event is still to come.
    std::vector<int> triggerWayPointIndexList;
    // The level has not been laid out yet, so all of its events are to come.
    bool isNewMap = true;
};
