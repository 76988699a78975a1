/*
 * Checks that names in table cells lead to something that exists. Each rule in kNameColumns tells
 * in which table and column names of one kind stand, how to cut them out of the cell and, where
 * needed, which rows it concerns. CheckTableNames takes every rule through the rows of its table:
 * Applies picks the rows, and CheckCell splits the cell and hands the names to Check::Expect.
 */
#include "content/check/Check.h"
#include "content/check/Checks.h"
#include "engine/core/Strings.h"

namespace Content {
namespace {

// Where the names stand in a cell: it is a list of entries, and one part of each entry is the name.
struct Form {
    // Cells come from tab-separated sheets, so splitting at tabs leaves the whole cell as one
    // entry with one part.
    std::string_view betweenEntries = "\t";
    std::string_view betweenParts = "\t";
    std::size_t part = 0;
};

constexpr Form kWhole;
constexpr Form kList{","};
// The name comes first in each entry and the rest is not looked at: "rose,3;seed,1" gives "rose"
// and "seed".
constexpr Form kPropList{";", ","};
// Counts from 0: Part(1) takes "b" and "d" from "a:b;c:d".
constexpr Form Part(std::size_t index) {
    return {";", ":", index};
}

// Narrows a rule to the rows that have this in that column.
struct Only {
    std::string_view column;
    std::string_view value;
    // False turns the rule round, to the rows that have anything else in the column.
    bool isWanted = true;
};

struct NameColumn {
    std::string_view table;
    std::string_view column;
    // Only a reference, so the kind has to outlive the rule.
    const NameKind& kind;
    Form form = kWhole;
    std::optional<Only> only;
};

// All constants share one column, and what a value means depends on its row. The rule is therefore
// narrowed to the row with this key.
NameColumn Constant(std::string_view name, const NameKind& kind, Form form) {
    return {"ConstantTemplate", "Standard", kind, form, Only{"key", name}};
}

// The same column holds different kinds of pictures, depending on the type in the row.
NameColumn GardenPictures(std::string_view type, const NameKind& kind) {
    return {"FlowerDecorationScrollViewTemplate", "SpriteRes", kind, kList,
            Only{"FlowerDecorationScrollViewType", type}};
}

// A column whose entries hold several names has one rule for each of them: FinishEffectInfo is
// read once for the blueprint in part 0 and once for the sound in part 1. Tables and columns are
// given as text, so a column that is renamed in its sheet has to be renamed here too.
const NameColumn kNameColumns[] = {
    {"AdventureLevelTemplate", "MapIcon", kGameSprite},
    {"AdventureLevelTemplate", "AwardInfo", kPropKey, kPropList},
    {"AdventureTemplate", "BlueprintInfo", kBlueprintPath},
    {"AdventureTemplate", "Property", kPropKey, kPropList},
    {"AdventureTemplate", "FinishEffectInfo", kBlueprintPath, Part(0)},
    {"AdventureTemplate", "FinishEffectInfo", kSoundKey, Part(1)},
    Constant("DefaultCharacter", kDressKey, kList),
    Constant("SigninCharacterConfig", kDressKey, kList),
    Constant("TurnTableCharacterConfig", kDressKey, kList),
    Constant("TurnTableConfig", kWheelSlotKey, kList),
    Constant("FlowerDecoration_FlowerBg", kGardenDecorationKey, kWhole),
    Constant("FlowerDecoration_FlowerPot", kGardenDecorationKey, kWhole),
    Constant("FlowerDecoration_FlowerStand", kGardenDecorationKey, kWhole),
    Constant("FlowerAchievementTypeRewardArray", kGameSprite, Part(0)),
    Constant("FlowerAchievementTypeRewardArray", kDressKey, Part(1)),
    {"DecorationScrollViewTemplate", "Icon", kGameSprite},
    {"DecorationScrollViewTemplate", "Texture", kPicturePath},
    {"DiyTemplate", "Texture", kPicturePath},
    {"DressUpScrollViewTemplate", "Icon", kGameSprite},
    {"DressUpTemplate", "Mutex", kDressUpType, kList},
    {"DressUpTemplate", "Sprite", kSprite, kList, Only{"IsDiy", "true", false}},
    {"DressUpTemplate", "WearEffect", kBlueprintPath, kList},
    {"DressUpTemplate", "PersistentEffect", kBlueprintPath, kList},
    {"DressUpTemplate", "LockIcon", kGameSprite},
    {"EggNestTemplate", "Reward", kPropKey, kPropList},
    {"FlowerDecorationScrollViewTemplate", "Icon", kGameSprite},
    {"FlowerDecorationScrollViewTemplate", "Effect", kBlueprintPath},
    GardenPictures("FlowerBg", kPicturePath),
    GardenPictures("FlowerPot", kSprite),
    GardenPictures("FlowerStand", kPicturePath),
    {"FlowerScrollViewTemplate", "Icon", kGameSprite},
    {"FlowerSellCharacterTemplate", "HappyEffect", kBlueprintPath},
    {"FlowerTemplate", "Icon", kGameSprite},
    {"FlowerTemplate", "PersistentEffect", kBlueprintPath},
    {"FlowerTemplate", "SkeletonRes", kBlueprintPath},
    {"GuideTemplate", "Indicator", kBlueprintPath, Part(0)},
    {"GuideTemplate", "BubbleTip", kBlueprintPath, Part(0)},
    {"GuideTemplate", "BubbleTip", kTextKey, Part(2)},
    {"GuideTemplate", "NextGuideId", kGuideKey},
    {"ItemTemplate", "TriggerEvent", kSkipToKey, Part(1)},
    {"PaintScrollViewTemplate", "Icon", kGameSprite},
    {"PaintScrollViewTemplate", "BrushTexture", kPicturePath},
    {"PaintScrollViewTemplate", "BrushTarget", kPicturePath},
    {"PostTemplate", "AffectedByPost", kDressUpType, kList},
    {"PostTemplate", "Sprite", kSprite, kList},
    {"PropTemplate", "Icon", kGameSprite},
    {"SigninTemplate", "Icon", kGameSprite},
    {"SkipToTemplate", "Target", kScene, kWhole, Only{"SkipType", "GotoScene"}},
    {"SkipToTemplate", "Parameters", kPanel, Part(0), Only{"SkipType", "GotoScene"}},
    {"SkipToTemplate", "Target", kPanel, kWhole, Only{"SkipType", "ShowUIPanel"}},
    {"SoundTemplate", "ClipPath", kClipPath},
    {"ThinkBubbleTemplate", "Icon", kGameSprite},
    {"TurnTableTemplate", "Icon", kGameSprite},
};

bool Applies(const NameColumn& rule, const SheetRow& row, const Check& check) {
    if (!rule.only)
        return true;
    const std::string& cell = check.CellOf(rule.table, row, rule.only->column);
    // Upper and lower case make no difference. For the rule that leaves out "true" in IsDiy, a
    // cell "TRUE" compares as equal, which is not wanted, so the row is skipped; "false" is
    // unequal and the row is checked.
    return (ToLowerAscii(cell) == ToLowerAscii(rule.only->value)) == rule.only->isWanted;
}

void CheckCell(const NameColumn& rule, const SheetRow& row, Check& check) {
    for (const std::string& entry : ::Split(check.CellOf(rule.table, row, rule.column), rule.form.betweenEntries)) {
        const std::vector<std::string> parts = ::Split(entry, rule.form.betweenParts);
        // An entry with too few parts is passed over without a problem: Part(2) finds nothing in
        // "a:b".
        if (rule.form.part < parts.size())
            check.Expect(rule.kind, parts[rule.form.part], row.place);
    }
}

} // namespace

// A table without rows makes its rules do nothing. If a rule names a column that the header lacks,
// CellOf throws; Check::Run reports that, and the rules after it are not reached.
void CheckTableNames(Check& check) {
    for (const NameColumn& rule : kNameColumns)
        for (const SheetRow& row : check.RowsOf(rule.table))
            if (Applies(rule, row, check))
                CheckCell(rule, row, check);
}

} // namespace Content
