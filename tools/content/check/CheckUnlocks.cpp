/*
 * Reports pieces whose item is not their own, and items that are locked although nothing gives
 * them. Gifts walks the loaded tables once, following bags, props and pieces down to the keys of
 * the items they lead to, and CheckUnlocks then looks up each locked item among those keys. The
 * rows come from the sheets, which know the place to report, and the values from the loaded
 * tables, so the tables must be loaded first.
 */
#include "content/check/Check.h"
#include "content/check/Checks.h"
#include "data/tables/AdventureTables.h"
#include "data/tables/DailyTables.h"
#include "data/tables/DressUpTables.h"
#include "data/tables/EggNestTables.h"

namespace Content {
namespace {

// The items that shop bags, fairies, way points, the sign-in, the wheel and the flower book give.
class Gifts {
public:
    Gifts() {
        for (const Row<ItemBagTemplate>& bag : ItemBagTemplate::Lis())
            for (const Row<ItemTemplate>& item : bag->ItemTemplateList)
                AddItem(item);
        for (const Row<EggNestTemplate>& fairy : EggNestTemplate::Lis())
            AddProps(fairy->Reward);
        for (const Row<AdventureTemplate>& event : AdventureTemplate::Lis())
            AddProps(event->Property);
        for (const Row<SigninTemplate>& day : SigninTemplate::Lis())
            AddDress(day->DressUpTemplate);
        // Only slots that the constant lists count: a row of TurnTableTemplate that it leaves out
        // gives nothing here.
        for (const std::string& key : ConstantList("TurnTableConfig", ","))
            if (const Row<TurnTableTemplate> slot = TurnTableTemplate::Tem(key))
                AddDress(slot->DressUpTemplate);
        // The piece's key is what follows the colon, so "3:Hat" gives "Hat". Without a colon, find
        // answers npos, npos + 1 wraps to 0, and the whole entry is the key.
        for (const std::string& reward : ConstantList("FlowerAchievementTypeRewardArray", ";"))
            AddDress(DressUpTemplate::Tem(reward.substr(reward.find(':') + 1)));
    }

    bool Include(const ItemTemplate& item) const { return mItems.contains(item.key); }

private:
    static std::vector<std::string> ConstantList(std::string_view name, std::string_view separator) {
        const Row<ConstantTemplate> constant = ConstantTemplate::Tem(name);
        return ::Split(constant ? constant->Standard : "", separator);
    }

    // Rows that test false are dropped here, so callers may pass on a reference without testing
    // it. The set keeps an item once, however many ways lead to it.
    void AddItem(const Row<ItemTemplate>& item) {
        if (item)
            mItems.insert(item->key);
    }

    void AddDress(const Row<DressUpTemplate>& dress) {
        if (dress)
            AddItem(dress->ItemTemplate);
    }

    // Entries are parted by semicolons, and the key is what stands before the first comma:
    // "Seed,5;Hat,1" looks up "Seed" and "Hat". An entry without a comma is a key as a whole.
    void AddProps(std::string_view propList) {
        for (const std::string& entry : ::Split(propList, ";"))
            if (const Row<PropTemplate> prop = PropTemplate::Tem(entry.substr(0, entry.find(','))))
                AddItem(prop->ItemTemplate);
    }

    std::set<std::string> mItems;
};

// True if neither coins nor adverts get the item and a trigger is set. Coin 0 with a trigger is
// earned elsewhere, Coin 50 is not. An AdsTag with AdsTimes 0 does not count as an advert.
bool IsEarnedElsewhere(const ItemTemplate& item) {
    const bool isForAdverts = !item.AdsTag.empty() && item.AdsTimes > 0;
    return !isForAdverts && item.Coin <= 0 && !item.TriggerEvent.empty();
}

// A row copied from another piece keeps that piece's item unless it is changed, and the two would then be sold,
// priced and unlocked as one.
void CheckPiecesAreSoldAlone(Check& check) {
    for (const SheetRow& row : check.RowsOf(DressUpTemplate::kName)) {
        const std::string& item = check.CellOf(DressUpTemplate::kName, row, "ItemTemplate");
        if (!item.empty() && item != row.Key())
            check.problems.Add(row.place, "the piece \"{}\" is sold as \"{}\": its item is its own key, or none",
                               row.Key(), item);
    }
}

} // namespace

void CheckUnlocks(Check& check) {
    CheckPiecesAreSoldAlone(check);
    const Gifts gifts;
    for (const SheetRow& row : check.RowsOf(ItemTemplate::kName)) {
        const Row<ItemTemplate> item = ItemTemplate::Tem(row.Key());
        if (!IsEarnedElsewhere(*item))
            continue;
        // The two tests are independent, so one item can be reported for both its trigger and its
        // missing giver.
        if (const auto parts = ::Split(item->TriggerEvent, ":"); parts.size() != 2 || parts[0] != "SkipTo")
            check.problems.Add(row.place, "the trigger of \"{}\" is not SkipTo: and a key", item->key);
        if (!gifts.Include(*item))
            check.problems.Add(row.place, "the item \"{}\" is locked, and nothing grants it", item->key);
    }
}

} // namespace Content
