/*
 * Checks how a build treats files as a whole: what it removes, leaves alone or refuses, and how
 * sheets become tables. A test writes sources, runs the build and compares either the files that
 * were built or the list of problems. That list is matched in full and in order, so an extra
 * problem fails a test as well.
 */
#include "tools/content/ContentTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using BuildTest = ContentTest;

TEST_F(BuildTest, RemovesWhatHasLostItsSourceAndLeavesTheRestUntouched) {
    Put("a/Scenes/Kept.xml", "<node/>");
    Put("b/Effect/gone.animator", "<animator/>");
    ASSERT_THAT(RunBuild(), IsEmpty());
    // Set back by an hour, so that a needless rewrite would show in the time however coarse the
    // clock of the file system is.
    const auto longAgo = std::filesystem::last_write_time(Built()) - std::chrono::hours(1);
    std::filesystem::last_write_time(Built() / "a/Scenes/Kept.xml", longAgo);

    std::filesystem::remove_all(Sources() / "b");
    ASSERT_THAT(RunBuild(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(Built() / "b"));
    EXPECT_EQ(ReadBuilt("a/Scenes/Kept.xml"), "<node/>");
    EXPECT_TRUE(std::filesystem::last_write_time(Built() / "a/Scenes/Kept.xml") == longAgo);
}

TEST_F(BuildTest, NeverBuildsIntoAFolderOfSources) {
    Put("a/flower.svg", "");
    EXPECT_THROW(Content::Build(Built(), Sources(), TempFolder() + "/cache"), std::runtime_error);
}

TEST_F(BuildTest, RefusesUnknownKindsStrayFilesAndPathsThatClash) {
    // The first two differ in their ending and may stand together. The panel in b clashes, though
    // its feature and its letter case differ, because neither tells two built files apart.
    Put("a/UI/Panel.xml", "");
    Put("a/UI/Panel.animator", "");
    Put("a/photo.jpg", "");
    Put("b/ui/panel.xml", "");
    Put("stray.xml", "");
    EXPECT_THAT(RunBuild(),
                ElementsAre(IsProblem("a/photo.jpg:1", "unknown kind"), IsProblem("b/ui/panel.xml:1", "a/UI/Panel.xml"),
                            IsProblem("stray.xml:1", "folder of a feature")));
}

TEST_F(BuildTest, JoinsTheRowsOfAllFeaturesIntoTables) {
    // Each line names a table and then its columns. One that gets no rows is still written, as an
    // empty file.
    PutSheet("t/Tables/Headers.tsv", "Toys|key|Name|Price\nUnfilled|key|Name");
    // The row =kite takes its other cells from the row of kite, here the name and the empty price.
    PutSheet("b/Tables/Toys.tsv", "key|Name|Price\nkite|Kite|\nglider|=kite\n");
    // Comments, blank lines and Windows line ends are dropped, but the space before Ball is part
    // of the cell.
    PutSheet("a/Tables/Toys.tsv", "# Round things\r\nkey|Name|Price\r\n\r\nball| Ball|3\r\n");
    PutSheet("a/Tables/Strings.tsv", "key|English|Chinese|ChineseTraditional|Korean|Russian|Thai|Vietnamese\n"
                                     "@1001|two\\nlines|zh|tw|ko|ru|th|vi");
    ASSERT_THAT(RunBuild(), IsEmpty());

    EXPECT_EQ(ReadBuilt("tables/Toys.txt"), "ball%^% Ball%^%3%-%\nkite%^%Kite%^%%-%\nglider%^%Kite%^%");
    EXPECT_EQ(ReadBuilt("tables/Unfilled.txt"), "");
    EXPECT_EQ(ReadBuilt("tables/StringTemplate.txt"), "@1001%^%two\nlines");
    // The one sheet of strings becomes a table per language, and English has no suffix.
    EXPECT_EQ(ReadBuilt("tables/StringTemplate_ChineseTraditional.txt"), "@1001%^%tw");
    EXPECT_EQ(ReadBuilt("tables/StringTemplate_Vietnamese.txt"), "@1001%^%vi");
}

TEST_F(BuildTest, ReportsEveryFaultOfTheSheets) {
    PutSheet("t/Tables/Headers.tsv", "Toys|key|Name");
    PutSheet("a/Tables/Toys.tsv", "key|Name\nball|Ball\nshort\n|Nameless\nodd|a%^%b");
    PutSheet("b/Tables/Toys.tsv", "key|Name\n# Again\nball|Ball");
    PutSheet("c/Tables/Toys.tsv", "# Misspelt\nkey|name");
    PutSheet("d/Tables/Tois.tsv", "key|Name");
    EXPECT_THAT(RunBuild(),
                ElementsAre(IsProblem("a/Tables/Toys.tsv:3", "1 cells"), IsProblem("a/Tables/Toys.tsv:4", "no key"),
                            IsProblem("a/Tables/Toys.tsv:5", "separators"),
                            IsProblem("b/Tables/Toys.tsv:3", "a/Tables/Toys.tsv:2"),
                            IsProblem("c/Tables/Toys.tsv:2", "header"), IsProblem("d/Tables/Tois.tsv:1", "no table")));
}

} // namespace
