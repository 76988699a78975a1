/*
 * Builds a small content folder, mounts the result and runs Content::Check on it, looking for
 * faults that a build lets pass. The constructor asks the table classes for their columns, PutRows
 * and PutTexts write sheets under those headers, and RunWholeCheck writes the list of headers,
 * builds, mounts and checks. RunCheck does the same but drops the complaints about empty tables.
 * Sheets and mHeaders must be changed before the run that is to see them.
 */
#include "content/check/Check.h"
#include "Game.h"
#include "data/tables/TextTables.h"
#include "engine/resources/Resources.h"
#include "tools/content/ContentTest.h"

#include <fmt/format.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CheckTest : public ContentTest {
protected:
    CheckTest() {
        for (const TableType& table : ConfigManager::Tables()) {
            // Reading a row without cells still makes the class ask for its columns, so the
            // headers follow the classes and need no copy here.
            RowReader reader({});
            table.readRow(reader);
            // The texts are left out because they come from Strings.tsv, which has a column for
            // each language instead.
            if (table.name != StringTemplate::kName)
                mHeaders[std::string(table.name)] = fmt::to_string(fmt::join(reader.Columns(), "|"));
        }
        // One text that is whole in the seven languages, so that rows about other things can name
        // @1001.
        PutTexts("@1001|a|a|a|a|a|a|a");
    }

    // The rows begin on line 2.
    void PutRows(const std::string& table, const std::string& rows) {
        // Throws for a table that no class has. A second call for the same table replaces its
        // rows.
        PutSheet("f/Tables/" + table + ".tsv", mHeaders.at(table) + "\n" + rows);
    }

    void PutTexts(const std::string& rows) {
        PutSheet("f/Tables/Strings.tsv", fmt::format("key|{}\n{}", fmt::join(Content::kLanguages, "|"), rows));
    }

    // A test fills only the tables that it is about; that the others have no rows is left out.
    std::vector<std::string> RunCheck() {
        std::vector<std::string> lines = RunWholeCheck();
        std::erase_if(lines, [](const std::string& line) { return line.find("has no rows") != std::string::npos; });
        return lines;
    }

    std::vector<std::string> RunWholeCheck() {
        std::string headers;
        for (const auto& [table, header] : mHeaders)
            headers += table + "|" + header + "\n";
        // Written only now, so that what a test has changed in mHeaders counts. The map is sorted
        // by table name, which fixes the line of each table.
        PutSheet("f/Tables/Headers.tsv", headers);
        // The build itself must find nothing, or the check would run on content that is not
        // complete.
        EXPECT_THAT(RunBuild(), IsEmpty());

        // Some tests check more than once, so the previous build is unmounted before the new one
        // is mounted.
        Resources::UnmountAll();
        Resources::Mount(Built());
        Content::Check check(Sources(), TempFolder() + "/code");
        check.Run();
        TakeErrors();
        return check.problems.Lines();
    }

    std::map<std::string, std::string> mHeaders;
};

TEST_F(CheckTest, HeadersMustBeTheColumnsOfTheClasses) {
    EXPECT_THAT(RunCheck(), IsEmpty());

    mHeaders["AdventureLevelTemplate"] = "key|AwardInfo|MapIcon|DiceArray";
    mHeaders["AdventureMapTemplate"] = "key";
    EXPECT_THAT(RunCheck(), ElementsAre(IsProblem("Headers.tsv:1", "key MapIcon AwardInfo DiceArray"),
                                        IsProblem("Headers.tsv:2", "no table")));
}

TEST_F(CheckTest, CellsMustParseUnlessTheyAreEmpty) {
    PutRows("ItemTemplate", "free||||||\nprice||1.5||||\nflag||||||yes");
    // A cell that lists several items is looked up item by item: free is a key written just above,
    // and gone is not.
    PutRows("PaintScrollViewTemplate", "fine|Color|||1,1,1,1|||free\ntype|color|||1,1,1,1|||\n"
                                       "colour|Paper||||||\nitem|Color|||1,1,1,1|||free,gone");
    EXPECT_THAT(RunCheck(),
                ElementsAre(IsProblem("ItemTemplate.tsv:3", "Coin"), IsProblem("ItemTemplate.tsv:4", "IsRepeat"),
                            IsProblem("ViewTemplate.tsv:3", "Color, Crayon"),
                            IsProblem("ViewTemplate.tsv:4", "BrushColor"),
                            IsProblem("ViewTemplate.tsv:5", "\"gone\" is no key of ItemTemplate")));
}

TEST_F(CheckTest, WhatTablesNameMustBeThere) {
    PutSvg("f/UI/Game/coin.svg", R"(viewBox="0 0 9 9")", R"(<circle r="5"/>)");
    PutSvg("f/Scenery/hill.svg", R"(viewBox="0 0 9 9")", R"(<circle r="5"/>)");
    Put("f/Effect/puff.xml", R"(<node name="Puff"/>)");
    Put("f/Scenes/Garden.xml", R"(<node name="Garden"/>)");
    // The effect is found although its letter case differs. Coin is a prop of the next sheet, gem
    // is none, and the sound key has no row behind it.
    PutRows("AdventureTemplate", "a|Coin|effect/PUFF|||coin,5;gem,1||Effect/puff:2001");
    // Both pictures exist, but only the one under UI/Game will do as a prop's icon.
    PutRows("PropTemplate", "coin|Coin|coin|||||\nfar|Coin|hill|||||");
    // Garden exists as a scene, which satisfies the first row but not the second, since that one
    // asks for a panel.
    PutRows("SkipToTemplate", "scene|GotoScene||Garden|\npanel|ShowUIPanel||Garden|1:2");
    EXPECT_THAT(RunCheck(), ElementsAre(IsProblem("AdventureTemplate.tsv:2", "prop \"gem\""),
                                        IsProblem("AdventureTemplate.tsv:2", "sound key \"2001\""),
                                        IsProblem("PropTemplate.tsv:3", "\"hill\""),
                                        IsProblem("SkipToTemplate.tsv:3", "panel \"Garden\"")));
}

TEST_F(CheckTest, EveryDiceListIsPlayed) {
    RegisterGameBehaviours();
    std::string points;
    // Ten points, numbered from 0, where she starts. The events are a on 1, b on 2, on at 3 and 8,
    // c on 5, and back at 6 and 9.
    for (const char* event : {"", "a", "b", "on", "", "c", "back", "", "on", "back"})
        points += fmt::format(R"(<node name="P"><WayPoint configKey="{}"/><node name="BlueprintRoot"/></node>)", event);
    Put("f/Entities/Blueprints/WayMaps/MapLevel_0.xml",
        fmt::format(R"(<node name="Map"><node name="WayPointsRoot"><WayMap/>{}</node></node>)", points));
    PutRows("PropTemplate", "coin|Coin||||||");
    // The rows called on and back move her by themselves, 2 points forward and 3 back.
    PutRows("AdventureTemplate", "a|Props||||coin,1||\nb|Props||||coin,2||\nc|Props||||coin,3||\n"
                                 "on|Step|||@1001|coin,2|plus|\nback|Step|||@1001|coin,3|subtract|");
    const auto play = [&](const std::string& dice) {
        PutRows("AdventureLevelTemplate", "map||coin,1;coin,2;coin,3|" + dice);
        return RunCheck();
    };

    // She lands on 1 and 2 for two awards, then on 3, which carries her on to 5 for the third. In
    // the next list the 4 leads from 2 to 6, back to 3 and on to 5, and the last 1 to 6, where she
    // now stays.
    EXPECT_THAT(play("1,1,1"), IsEmpty());
    // Two steps in a row lead to the third award. The first is used up when she lands on it again.
    EXPECT_THAT(play("1,1,4,1"), IsEmpty());
    // With 1,1,1,5 she stands on 5 and would reach 10, one past the end. With 4,4 she gets to 8,
    // whose step leads to 10. With 1,1,2 she stops on 4 and never gets the third award.
    const std::pair<const char*, const char*> kFaults[] = {
        {"", "empty"},
        {"1,7", "cannot show"},
        {"1,1,1,5", "leaves the path"},
        {"4,4", "leaves the path"},
        {"1,1,2", "no roll lands on"},
    };
    for (const auto& [dice, words] : kFaults)
        EXPECT_THAT(play(dice), ElementsAre(IsProblem("AdventureLevelTemplate.tsv:2", words))) << dice;

    // Now c moves her back by 2, so a roll of 3 leads from 3 to 5 and to 3 again.
    PutRows("AdventureTemplate", "a|Props||||coin,1||\nb|Props||||coin,2||\nc|Step|||@1001|coin,2|subtract|\n"
                                 "on|Step|||@1001|coin,2|plus|\nback|Step|||@1001|coin,3|subtract|");
    EXPECT_THAT(play("3"), ElementsAre(IsProblem("AdventureLevelTemplate.tsv:2", "lead back")));
}

TEST_F(CheckTest, AHubBuildingLeadsSomewhereOrGivesATip) {
    Put("f/Scenes/Nest.xml", R"(<node name="Nest"/>)");
    PutRows("SkipToTemplate", "nest|GotoScene||Nest|");
    // The door has a target and the shed has a text, so only the well is at fault.
    PutRows("MainSceneBuildingTemplate", "door|nest|\nshed||@1001\nwell||");
    EXPECT_THAT(RunCheck(), ElementsAre(IsProblem("MainSceneBuildingTemplate.tsv:4", "neither")));
}

// The game would fail at its first look-up in such a table; two tables are read by no screen and may stay empty.
TEST_F(CheckTest, ATableThatTheGameReadsMustHaveRows) {
    PutRows("SoundTemplate", "");
    // The list of headers has no heading of its own, so a table's line is its place in the map
    // plus one.
    const auto line = std::distance(mHeaders.begin(), mHeaders.find("SoundTemplate")) + 1;
    // RunCheck would drop the very lines that this test is about.
    const std::vector<std::string> lines = RunWholeCheck();
    EXPECT_THAT(lines, testing::Contains(IsProblem(fmt::format("Headers.tsv:{}", line), "SoundTemplate has no rows")));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("MultilingualTemplate"))));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("TextClassifyTemplate"))));
}

TEST_F(CheckTest, TextsMustBeWholeInEveryLanguage) {
    // Placeholders may change their order from language to language, but the same ones must be
    // there. A cell with only a space counts as missing.
    PutTexts("@1001|{0}\\n{1}|{1}花{0}|{0}蘭{1}|{0}꽃{1}|{0}ё{1}|{0}น้ำ{1}|{0}ệ{1}\n"
             "@1002|a|a|a| |a|a|a\n"
             "@1003|{0}|{0}|{0}|{0}|{1}|{0}|{0}\n"
             "@1004|a|a|a|a|a|\U00013000|a\n"
             "@105|a|a|a|a|a|a|a");
    EXPECT_THAT(RunCheck(),
                ElementsAre(IsProblem("Strings.tsv:3", "missing in Korean"),
                            IsProblem("Strings.tsv:4", "placeholders in Russian"),
                            IsProblem("Strings.tsv:5", "U+13000"), IsProblem("Strings.tsv:6", "four digits")));
}

TEST_F(CheckTest, KoreanIsPoliteButInHerOwnThoughts) {
    // This use makes @1005 a thought, so its casual ending passes.
    PutRows("ThinkBubbleTemplate", "shop||@1005|");
    // A text is casual if it has a casual sentence, as in @1002 and @1003. The short cry at the
    // end of @1004 does not make it so.
    PutTexts("@1001|a|a|a|눈이 와요!|a|a|a\n"
             "@1002|a|a|a|눈이다!|a|a|a\n"
             "@1003|a|a|a|갈까? 가자!|a|a|a\n"
             "@1004|a|a|a|감사합니다. 갈까요? 아!|a|a|a\n"
             "@1005|a|a|a|뭐가 새로 왔을까?|a|a|a");
    EXPECT_THAT(RunCheck(), ElementsAre(IsProblem("Strings.tsv:3", "@1002 is casual in Korean"),
                                        IsProblem("Strings.tsv:4", "@1003 is casual in Korean")));
}

TEST_F(CheckTest, AnItemThatIsEarnedElsewhereMustBeGranted) {
    Put("f/Scenes/Nest.xml", R"(<node name="Nest"/>)");
    PutRows("SkipToTemplate", "nest|GotoScene||Nest|");
    // The item won is reached through the prop prize, which the egg nest awards. Bought has a
    // price and needs no award. Never has a prop too, but no table hands that prop out.
    PutRows("ItemTemplate", "won|||||SkipTo:nest|\nbought||5|||SkipTo:nest|\nnever|||||SkipTo:nest|");
    PutRows("PropTemplate", "prize|DressUp||||won||\nunused|DressUp||||never||");
    PutRows("EggNestTemplate", "level_2|||prize,1|");
    EXPECT_THAT(RunCheck(), ElementsAre(IsProblem("ItemTemplate.tsv:4", "nothing grants")));
}

TEST_F(CheckTest, BlueprintsAndOtherFilesMustLoad) {
    Put("f/A.xml", "<node name=\"@1001\">\n<Nonsense/>\n<node name=\"@1002\"/>\n</node>");
    Put("f/B.xml", "<node name=\"B\">\n<node a=b/>\n</node>");
    Put("f/C.styles", "<styles>\n<style name=\"title\" nonsense=\"1\"/>\n</styles>");
    // The empty words accept any message for the second file, so only its place is tested.
    EXPECT_THAT(RunCheck(), ElementsAre(IsProblem("content/f/A.xml:2", "Nonsense"), IsProblem("f/A.xml:3", "@1002"),
                                        IsProblem("f/B.xml:2", ""), IsProblem("f/C.styles:2", "nonsense")));
}

TEST_F(CheckTest, EveryKindOfFileThatTheGameParsesIsTried) {
    for (const std::string kind : {"animator", "material", "shader", "skeleton"}) {
        Put("f/Broken." + kind, "<unclosed");
        // The broken files of earlier rounds stay in the folder, so the list grows and only the
        // new line is looked for.
        EXPECT_THAT(RunCheck(), testing::Contains(testing::HasSubstr("content/f/Broken." + kind + ":1:")));
    }
}

TEST_F(CheckTest, WhatTheCodeNamesMustBeThere) {
    Put("f/UI/Blueprints/Shop.xml", R"(<node name="Shop"/>)");
    // The quote character and the digit separator must not be taken for the start of a string, and
    // texts in comments do not count. Names that are put together at run time, or end in a slash,
    // are incomplete and pass, as does the line marked unchecked.
    Content::WriteFile(TempFolder() + "/code/Shop.cpp", R"(constexpr auto kPrice = "Price", kTapSound = "2001";
        Show("@1001", '"', 1'000, "@1002"); // "@1003"
        /* "@1004"
         */ GetConstantValue(kPrice);
        ShowUIPanel("Shop"); ShowUIPanel("Bank");
        Load("ui/blueprints/shop"); Load("UI/Blueprints"); Load("UI/Blue");
        GetConstantValue("Skin" + index); Load("Effect/level_{}"); Load("UI/Sprites/");
        Load("UI/Painted"); // unchecked: the player makes it
    )");
    EXPECT_THAT(RunCheck(),
                ElementsAre(IsProblem("Shop.cpp:1", "sound key \"2001\""), IsProblem("Shop.cpp:2", "@1002"),
                            IsProblem("Shop.cpp:4", "constant \"Price\""), IsProblem("Shop.cpp:5", "panel \"Bank\""),
                            IsProblem("Shop.cpp:6", "UI/Blue\"")));
}

} // namespace

TEST_F(CheckTest, APieceIsSoldAsItsOwnItem) {
    // Fills the key and the item that the piece is sold as, with the cells between left empty.
    const auto piece = [](const std::string& key, const std::string& item) {
        return key + "|Hat||||||||||||||" + item + "||||\n";
    };
    PutRows("ItemTemplate", "sold||5||||");
    PutRows("DressUpTemplate", piece("free", "") + piece("sold", "sold") + piece("copied", "sold"));
    EXPECT_THAT(RunCheck(), ElementsAre(IsProblem("DressUpTemplate.tsv:4", "\"copied\" is sold as \"sold\"")));
}
