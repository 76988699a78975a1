#pragma once

#include "app/platform/Analytics.h"
#include "engine/core/objects/Object.h"

#include <optional>
#include <set>

// Keeps the game's accounts for as long as it lives: no balance falls below zero (stamina only as far as one stone of
// the adventure takes it), no item is bought or won when she
// has it already, but from the lucky wheel, and each sale takes its price once.
class Accounts : public Object {
public:
    Accounts();

    // Fails with the first thing that went wrong.
    void Check();

private:
    void OnTrack(const std::string& eventName, const AnalyticsParameters& parameters);
    void OnUnlock(const std::string& itemKey, const std::string& how);
    void OnPayment(int coins, const std::string& purpose);
    void CheckBalances();
    void Note(std::string fault);

    const int mLowestStamina;
    std::set<std::string> mOwnedItems;
    // The item, and the real time of its frame.
    std::pair<std::string, double> mLastUnlock;
    // Of the item that has just been sold.
    std::optional<int> mPriceDue;
    std::optional<std::string> mFirstFault;
};
