/*
 * Tests that JSON is written in the exact layout of the save files, reads back the same, and is
 * refused when damaged. Writing throws on a value without a JSON form, while reading answers bad
 * text with an empty result.
 */
#include "engine/storage/Json.h"

#include "engine/core/errors/Failure.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Json, WritesTheLayoutOfTheSaveFiles) {
    const Json save = {
        {"a", 1},
        {"flower", {{"id", "rose"}, {"ripe", true}}},
        {"b", Json::array({2.0, Json::object(), Json::array()})},
    };
    // The text starts with a line break, and members keep their order. A key is padded to the
    // longest one before it in its object: "b" lines up with "flower", but "a" came too early.
    EXPECT_EQ(PrettyJson(save), R"(
{
    "a" : 1,
    "flower" : {
        "id" : "rose",
        "ripe" : true
    },
    "b"      : [
        2.0,
        {
        },
        [
        ]
    ]
})");
}

TEST(Json, ValuesAreWrittenInAsciiAndReadBackTheSame) {
    // A character beyond 16 bits becomes two escapes: U+1F338 gives D83C and DF38.
    const std::pair<Json, std::string> cases[] = {
        {0.1, "0.1"},
        {1e21, "1E+21"},
        {-1.5e-7, "-1.5E-07"},
        {63'900'000'000'123, "63900000000123"},
        {"\"\\\b\t\n\f\r\x1f\x7f", R"("\"\\\b\t\n\f\r\u001F\u007F")"},
        {"é花🌸", R"("\u00E9\u82B1\uD83C\uDF38")"},
        {"\\uface it's // here", R"("\\uface it's // here")"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(PrettyJson(value), "\n" + text);
        EXPECT_EQ(ParseJson(text), value);
    }
    EXPECT_THROW(PrettyJson(std::nan("")), Failure);
}

TEST(Json, ReadsCommentsAndSingleQuotes) {
    const Json expected = {{"z", "say \"hi\", it's me"}, {"a", 1}};
    // The apostrophe and the bracket inside the comments must not open anything.
    EXPECT_EQ(ParseJson(R"({ // the fairy's words
        'z': 'say "hi", it\'s me', /* don't [ */ "a": 1 })"),
              expected);
}

TEST(Json, RefusesWhatIsDamaged) {
    for (const char* text : {"", "{\"a\": [1, ", "'open", "\"\\", "{} {}", "{} /* open", "\xff\xfe", "1e999"})
        EXPECT_FALSE(ParseJson(text)) << text;

    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)));
    EXPECT_FALSE(ParseJson(nested(kMaxJsonDepth + 1)));
    // Brackets inside a string do not count as depth.
    EXPECT_TRUE(ParseJson('"' + nested(1000) + '"'));
}
