/*
 * Checks how UTF-8 text is split into characters and words and how malformed bytes decode, with
 * the splits compared as lists of substrings so that a failure shows the pieces.
 */
#include "engine/text/Utf8.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Each end is an exclusive byte offset and also the start of the next piece, so the ends must
// ascend; bytes after the last end are dropped.
std::vector<std::string> Pieces(std::string_view text, const std::vector<std::size_t>& ends) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    for (const std::size_t end : ends) {
        pieces.emplace_back(text.substr(begin, end - begin));
        begin = end;
    }
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    return Pieces(text, Utf8::WordEnds(text));
}

} // namespace

TEST(Utf8Test, ACharacterKeepsItsMarks) {
    const std::string text = "aที่e\u0302\u0301花\r\n";
    EXPECT_THAT(Pieces(text, Utf8::CharacterEnds(text)), ElementsAre("a", "ที่", "e\u0302\u0301", "花", "\r\n"));
    EXPECT_EQ(Utf8::FirstCharacters(text, 0), "");
    EXPECT_EQ(Utf8::FirstCharacters(text, 2), "aที่");
    EXPECT_EQ(Utf8::FirstCharacters(text, 99), text);
    EXPECT_EQ(Utf8::CountCharacters({}), 0u);
}

TEST(Utf8Test, BrokenBytesReadAsReplacements) {
    // The lone FF byte gives one replacement, and so does the unfinished pair E0 B8, making four
    // characters: a, replacement, z, replacement.
    EXPECT_EQ(Utf8::Decode("a\xFFz\xE0\xB8"), U"a\uFFFDz\uFFFD");
    EXPECT_EQ(Utf8::CountCharacters("a\xFFz\xE0\xB8"), 4u);
    EXPECT_EQ(Utf8::Encode(0xD800), "\uFFFD");
    EXPECT_EQ(Utf8::Encode(U'🌸'), "🌸");
}

TEST(Utf8Test, WordsEndWhereEachLanguageEndsThem) {
    // Spaces and closing punctuation stay with the word before them, so the pieces join up to the
    // original text.
    EXPECT_THAT(Words("Wear it, fairy!"), ElementsAre("Wear ", "it, ", "fairy!"));
    EXPECT_THAT(Words("ฉันชอบแมว"), ElementsAre("ฉัน", "ชอบ", "แมว"));
    EXPECT_THAT(Words("동전 100개를 받아요!"), ElementsAre("동전 ", "100개를 ", "받아요!"));
    EXPECT_THAT(Words("你好，花！"), ElementsAre("你", "好，", "花！"));
}
