/*
 * Loads the texts of the tables and lists the table classes. Initialize compares the revision of
 * the mounted content with the one last read, picks the strings for the player's language and
 * hands each class its text through setText. SplitIntoRows cuts a text into rows of cells.
 */
#include "data/tables/ConfigManager.h"

#include "data/tables/AdventureTables.h"
#include "data/tables/DailyTables.h"
#include "data/tables/DiyTables.h"
#include "data/tables/EggNestTables.h"
#include "data/tables/GardenTables.h"
#include "data/tables/HubTables.h"
#include "data/tables/SoundTables.h"
#include "engine/core/errors/Log.h"
#include "engine/platform/App.h"
#include "engine/resources/Resources.h"

namespace {

constexpr std::string_view kRowSeparator = "%-%\n";
constexpr std::string_view kCellSeparator = "%^%";

// Gathers the static functions of a table class into plain pointers, so that classes without a
// common type fit one array. The lambda drops whatever ReadRow may return.
template <class T>
constexpr TableType TypeOf() {
    return {T::kName, T::SetSerializeCsv, [](RowReader& reader) { T::ReadRow(reader); }, T::Serialize};
}

// Initialize walks only this array, so a new table class gets its text from there only once it is
// listed here.
constexpr TableType kTables[] = {
    TypeOf<AdventureLevelTemplate>(),
    TypeOf<AdventureTemplate>(),
    TypeOf<ConstantTemplate>(),
    TypeOf<DecorationScrollViewTemplate>(),
    TypeOf<DiyTemplate>(),
    TypeOf<DressUpScrollViewTemplate>(),
    TypeOf<DressUpTemplate>(),
    TypeOf<EggNestTemplate>(),
    TypeOf<FlowerDecorationScrollViewTemplate>(),
    TypeOf<FlowerScrollViewTemplate>(),
    TypeOf<FlowerSellCharacterTemplate>(),
    TypeOf<FlowerTemplate>(),
    TypeOf<GuideTemplate>(),
    TypeOf<ItemBagTemplate>(),
    TypeOf<ItemTemplate>(),
    TypeOf<MainSceneBuildingTemplate>(),
    TypeOf<MessageTemplate>(),
    TypeOf<MultilingualTemplate>(),
    TypeOf<PaintScrollViewTemplate>(),
    TypeOf<PostTemplate>(),
    TypeOf<PropTemplate>(),
    TypeOf<SigninTemplate>(),
    TypeOf<SkipToTemplate>(),
    TypeOf<SoundTemplate>(),
    TypeOf<StringTemplate>(),
    TypeOf<TextClassifyTemplate>(),
    TypeOf<ThinkBubbleTemplate>(),
    TypeOf<TurnTableTemplate>(),
};

std::string LanguageWord() {
    std::string word = ToLowerAscii(LanguageName(App::Language()));
    // Any language name that contains "chinese" becomes that one word before the hook sees it.
    if (word.find("chinese") != std::string::npos)
        word = "chinese";
    return ConfigManager::onLanguageConvert ? ConfigManager::onLanguageConvert(word) : word;
}

// English is the plain table, and so is any word that names no language.
std::string StringsResource(std::string_view languageWord) {
    // Only the comparison is in lower case; the resource name keeps the column's own spelling
    // after the underscore.
    for (const SpokenLanguage& spoken : kSpokenLanguages)
        if (spoken.language != SystemLanguage::English && ToLowerAscii(spoken.column) == languageWord)
            return fmt::format("{}_{}", StringTemplate::kName, spoken.column);
    return std::string(StringTemplate::kName);
}

} // namespace

void ConfigManager::Initialize() {
    // The new revision is stored before anything is read, so a nested call returns at once. On the
    // first call the stored revision is empty, which equals no number.
    if (std::exchange(sContentRevision, Resources::Revision()) == Resources::Revision())
        return;
    const std::string strings = StringsResource(LanguageWord());
    for (const TableType& table : kTables)
        table.setText(GetConfigText(table.name == StringTemplate::kName ? strings : table.name));
}

void ConfigManager::Reset() {
    // An empty revision makes Initialize read again even when the content has not changed.
    sContentRevision.reset();
    Initialize();
}

std::string ConfigManager::GetConfigText(std::string_view name) {
    if (const std::optional<ResourceFile> file = Resources::Locate(name, TextResource::kExtension))
        return file->ReadAll();
    Log::Error("The table \"{}\" is missing", name);
    return {};
}

std::vector<RowReader> ConfigManager::SplitIntoRows(std::string_view text) {
    std::vector<RowReader> rows;
    // Empty parts keep their place: "a%^%%^%c" gives three cells, the second empty. A text that
    // ends in a row separator therefore gives one more, empty row.
    for (const std::string& row : Split(text, kRowSeparator, EmptyParts::Keep))
        rows.emplace_back(Split(row, kCellSeparator, EmptyParts::Keep));
    return rows;
}

std::span<const TableType> ConfigManager::Tables() {
    return kTables;
}
