/*
 * Feeds short texts to the configuration tables and checks what their typed rows give back:
 * look-up by key, parsing of cells, links between tables, malformed rows and the choice of
 * language. A test first calls Fill to supply a table's text, then reads it through Tem for one
 * row or Lis for several. Tables stay loaded after they are read, so the language test resets
 * ConfigManager before each new look-up.
 */
#include "data/tables/DiyTables.h"
#include "data/tables/GardenTables.h"
#include "data/tables/SoundTables.h"
#include "engine/platform/App.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class TablesTest : public EngineTest {
protected:
    // The language hook is static and would outlive the test, so it is taken off here, and the
    // application goes back to its default settings.
    ~TablesTest() override {
        ConfigManager::onLanguageConvert = nullptr;
        App::SetUp({});
    }

    // Gives a table its text, written with "|" between cells and ";" between rows.
    void Fill(const std::string& table, std::string_view rows) {
        std::string text;
        // Other letters pass through unchanged, a bare line feed too. That lets "7|c\nd " show
        // that a line feed inside a cell does not end its row.
        for (const char letter : rows)
            text += letter == '|' ? "%^%" : letter == ';' ? "%-%\n" : std::string(1, letter);
        AddResource(table + ".txt", text);
    }

    template <class T>
    static std::vector<std::string> Keys(const Rows<T>& rows) {
        std::vector<std::string> keys;
        // A list can hold empty rows for keys that were not found, and these must not be
        // dereferenced.
        for (const Row<T>& row : rows)
            keys.push_back(row ? row->key : "(none)");
        return keys;
    }
};

TEST_F(TablesTest, FindsRowsByWholeKeyAndByKeyParts) {
    Fill("ConstantTemplate", "level_10|a;level_1:2|b;7|c\nd ;level_1|e;Hat:3|f");

    EXPECT_EQ(ConstantTemplate::Tem("level_1", 2)->Standard, "b");
    EXPECT_EQ(ConstantTemplate::Tem(7)->Standard, "c\nd ");
    EXPECT_EQ(ConstantTemplate::Tem(DressUpType::Hat, 3)->Standard, "f");
    EXPECT_FALSE(ConstantTemplate::Tem("LEVEL_1"));
    EXPECT_THROW(*ConstantTemplate::Tem("absent"), Failure);
    // "level_1" matches itself and "level_1:2" but not "level_10": the key must be whole or be
    // followed by a colon. The matches keep the table's order.
    EXPECT_THAT(Keys(ConstantTemplate::Lis("level_1")), ElementsAre("level_1:2", "level_1"));
    EXPECT_THAT(Keys(ConstantTemplate::Lis()), ElementsAre("level_10", "level_1:2", "7", "level_1", "Hat:3"));
}

TEST_F(TablesTest, CellsThatDoNotParseReadAsNothing) {
    // Spaces and a plus sign are accepted, so "+12 " reads as 12 and " TRUE" as true. "1.5" is no
    // whole number and "1" no boolean, so they read as 0 and false. The surplus cell "extra" does
    // no harm.
    Fill("ItemTemplate", "good|note|+12 |tag|3|| TRUE|extra;bad|note|1.5|||x|1");
    Fill("SoundTemplate", "1|clip|0.25|loud|false");
    Fill("DressUpScrollViewTemplate", "name|Dress||;number|6||;case|dress||");

    EXPECT_EQ(ItemTemplate::Tem("good")->Coin, 12);
    EXPECT_TRUE(ItemTemplate::Tem("good")->IsRepeat);
    EXPECT_EQ(ItemTemplate::Tem("bad")->Coin, 0);
    EXPECT_FALSE(ItemTemplate::Tem("bad")->IsRepeat);
    EXPECT_EQ(SoundTemplate::Tem(1)->Delay, 0.25f);
    EXPECT_EQ(SoundTemplate::Tem(1)->volume, 0);
    // An enum cell may hold a name in its exact letter case or a number: 6 reads as Hair, while
    // "dress" reads as None.
    EXPECT_EQ(DressUpScrollViewTemplate::Tem("name")->DressUpScrollViewType, DressUpScrollViewType::Dress);
    EXPECT_EQ(DressUpScrollViewTemplate::Tem("number")->DressUpScrollViewType, DressUpScrollViewType::Hair);
    EXPECT_EQ(DressUpScrollViewTemplate::Tem("case")->DressUpScrollViewType, DressUpScrollViewType::None);
}

TEST_F(TablesTest, KeyListsHoldTheRowsOfTheirTarget) {
    Fill("ItemTemplate", "a||||||;b||||||");
    Fill("ItemBagTemplate", "gaps||||||250||,a,,b,||;unknown||||||||x,a||;empty||||||||||");

    const Row<ItemBagTemplate> bag = ItemBagTemplate::Tem("gaps");
    EXPECT_EQ(bag->AddCoin, 250);
    // Empty parts between commas vanish, but an unknown key keeps its place as an empty row. The
    // single ItemTemplate is the first entry of the list, so "x,a" leaves it empty although "a"
    // exists.
    EXPECT_THAT(Keys(bag->ItemTemplateList), ElementsAre("a", "b"));
    EXPECT_TRUE(bag->ItemTemplate == ItemTemplate::Tem("a"));
    EXPECT_THAT(Keys(ItemBagTemplate::Tem("unknown")->ItemTemplateList), ElementsAre("(none)", "a"));
    EXPECT_FALSE(ItemBagTemplate::Tem("unknown")->ItemTemplate);
    EXPECT_FALSE(ItemBagTemplate::Tem("empty")->ItemTemplate);
}

TEST_F(TablesTest, AMalformedRowFailsOneLookUpAndKeepsTheRowsBeforeIt) {
    // In turn: an empty row, a row with too few cells, a repeated key, a colour of three numbers
    // and a colour with a gap. Unlike in key lists, a gap in a colour is an error.
    for (const char* broken :
         {"", "short|Color", "ok|Color|||0,0,0,0|||", "few|Color|||1,1,1|||", "gap|Color|||1,,1,1,1|||"}) {
        SCOPED_TRACE(broken);
        Fill("PaintScrollViewTemplate", fmt::format("ok|Color|||1,0.5,0,1,9|||;{};late|Color|||0,0,0,0|||", broken));
        // The first look-up throws, and the second answers with the rows read before the bad one.
        // "late" comes after it and stays missing.
        EXPECT_THROW(PaintScrollViewTemplate::Lis(), Failure);
        EXPECT_THAT(Keys(PaintScrollViewTemplate::Lis()), ElementsAre("ok"));
        EXPECT_EQ(PaintScrollViewTemplate::Tem("ok")->BrushColor, (Color{1, 0.5f, 0, 1}));
    }
}

TEST_F(TablesTest, AnEmptyTextIsMalformed) {
    Fill("FlowerTemplate", "");
    // Even without a single row the failure is reported once, and after that the table counts as
    // empty.
    EXPECT_THROW(FlowerTemplate::Lis(), Failure);
    EXPECT_TRUE(FlowerTemplate::Lis().empty());
}

TEST_F(TablesTest, TheLanguageChoosesTheStringsWhenTheTextsAreRead) {
    for (const std::string suffix : {"", "_Chinese", "_ChineseTraditional", "_Thai"})
        Fill("StringTemplate" + suffix, "@1|text" + suffix);
    // This row is held across the resets below to show that it keeps its text and differs from the
    // row read later under the same key.
    const Row<StringTemplate> english = StringTemplate::Tem("@1");
    const auto textIn = [](SystemLanguage language) {
        App::SetUp({.language = language});
        // The reset must come after the new language is set and before the look-up, because the
        // language matters at the moment the text is read.
        ConfigManager::Reset();
        return StringTemplate::Tem("@1")->text;
    };

    EXPECT_EQ(textIn(SystemLanguage::Thai), "text_Thai");
    // Without a hook, traditional Chinese shares the "_Chinese" table. The hook can name
    // "_ChineseTraditional", and a name without a table, such as "french", leads to the plain one.
    EXPECT_EQ(textIn(SystemLanguage::ChineseTraditional), "text_Chinese");
    ConfigManager::onLanguageConvert = [](const std::string&) { return "chinesetraditional"; };
    EXPECT_EQ(textIn(SystemLanguage::English), "text_ChineseTraditional");
    ConfigManager::onLanguageConvert = [](const std::string&) { return "french"; };
    EXPECT_EQ(textIn(SystemLanguage::Thai), "text");
    EXPECT_EQ(english->text, "text");
    EXPECT_FALSE(english == StringTemplate::Tem("@1"));
}

} // namespace
