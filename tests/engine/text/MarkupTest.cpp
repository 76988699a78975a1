/*
 * Checks how colour and quad tags are taken out of a text, and where, in bytes of the source, the
 * remaining characters end.
 */
#include "engine/text/layout/Markup.h"

#include <gmock/gmock.h>

TEST(MarkupTest, ColoursNest) {
    const Markup markup("a<color=#FF000000>b<color=blue>c</color>d</color>e");
    ASSERT_EQ(markup.Plain(), "abcde");
    // Eight digits give red, green, blue, then alpha, so #FF000000 is red with alpha 0. Closing
    // the inner tag returns to the outer colour, and outside both there is none.
    const std::optional<Color> expected[] = {{}, Color{1, 0, 0, 0}, Color{0, 0, 1, 1}, Color{1, 0, 0, 0}, {}};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(markup.OriginOf(i).color, expected[i]) << i;
}

TEST(MarkupTest, WhatOnlyLooksLikeATagIsText) {
    // A tag with an unknown name, a bad value or no partner stays in the text untouched, down to a
    // decimal comma or a size of nan.
    for (const char* text : {"<b>hi</b>", "1 < 2 > 0", "<", "<color=", "<color=>", "<color=#12345>", "<color=#12345G>",
                             "<color=mauve>", "</color>", "<quad />", "<quad name=a size=1,5 pivotY=0 width=1 />",
                             "<quad name=a size=-1 pivotY=0 width=1 />", "<quad name=a size=nan pivotY=0 width=1 />"})
        EXPECT_EQ(Markup(text).Plain(), text);
}

TEST(MarkupTest, CutsFallAfterCharactersAndQuadsAndNeverInATag) {
    const std::string source = "<<color=red>ที่</color><quad name=gold coin size=150% pivotY=.25 width=2 />";
    const Markup markup(source);
    // The first "<" is a character and ends at 1, as the tag starts with the second. The three
    // Thai code points form one character.
    EXPECT_THAT(markup.CharacterEnds(), testing::ElementsAre(1, source.find("</color>"), source.size()));
    EXPECT_THAT(markup.Quads(), testing::ElementsAre(testing::FieldsAre("gold coin", 1.5f, true, 0.25f, 2.f)));
}
