#pragma once

#include "data/tables/GardenTables.h"

#include <memory>

// The collection of one type of flower: a page of the flower book, and the wardrobe piece that completing it earns.
// A flower is collected when it first ripens, and revealed when the book next shows its page.
struct FlowerAchievementInfo {
    // The scene keeps the collections, and an open book adds to them.
    using List = std::vector<std::shared_ptr<FlowerAchievementInfo>>;

    // In the order of the pages, with the progress that is stored.
    static List LoadAll();
    // The names of the flower types that have a collection each, in the order of the pages.
    static std::vector<std::string> Types();

    // Stores the flower as collected, and answers whether it is new.
    bool Collect(const Row<FlowerTemplate>& flower);
    // Answers the flowers that had not been revealed yet.
    Rows<FlowerTemplate> RevealCollected();
    void StoreRevealed() const;

    bool IsRevealed(const FlowerTemplate& flower) const;
    bool NeedsReveal() const { return unLockKeyCheckList.size() < unLockList.size(); }
    bool IsComplete() const { return unLockKeyCheckList.size() == allFlowerList.size(); }
    float MissingShare() const;

    std::string flowerClass;
    std::string flowerClassName;
    Row<DressUpTemplate> dressUpTemplate;
    std::string rewardIcon;
    Rows<FlowerTemplate> allFlowerList;
    // The collected flowers, and the keys of those among them that are revealed.
    Rows<FlowerTemplate> unLockList;
    std::vector<std::string> unLockKeyCheckList;

private:
    void LoadProgress();
};
