/*
 * Checks that ZelkPrefs keeps whole numbers, reals and strings apart when its values go to JSON
 * and back. The store is static, so the first test clears it before use.
 */
#include "data/storage/ZelkPrefs.h"

#include "engine/core/errors/Failure.h"

#include <gtest/gtest.h>

namespace {

TEST(ZelkPrefs, ValuesKeepTheirKindThroughTheirText) {
    ZelkPrefs::Clear();
    ZelkPrefs::SetInt("whole", 3);
    ZelkPrefs::SetFloat("real", 2);
    ZelkPrefs::SetString("text", "4");
    ZelkPrefs::SetInt("gone", 1);
    ZelkPrefs::DeleteKey("gone");
    ZelkPrefs::DeleteKey("never there");
    const std::string json = ZelkPrefs::ToJson();
    // The real 2 is written as 2.0, which lets it come back as a real. A deleted key stays as
    // null, while a key that was never set leaves no trace.
    EXPECT_EQ(json, R"({"whole":3,"real":2.0,"text":"4","gone":null})");

    ZelkPrefs::Clear();
    ZelkPrefs::Serialize(json);
    EXPECT_EQ(ZelkPrefs::GetInt("whole"), 3);
    EXPECT_EQ(ZelkPrefs::GetFloat("real"), 2);
    EXPECT_EQ(ZelkPrefs::GetString("text"), "4");
    EXPECT_EQ(ZelkPrefs::GetFloat("whole"), 0);
    EXPECT_EQ(ZelkPrefs::GetString("whole", "none"), "none");
    for (const char* key : {"real", "text", "gone"})
        EXPECT_EQ(ZelkPrefs::GetInt(key, 7), 7) << key;
}

TEST(ZelkPrefs, ATextThatIsNoObjectChangesNothing) {
    ZelkPrefs::Serialize(R"({"kept":1,"huge":5000000000})");
    for (const char* text : {"", "{", "[1]", "null"})
        EXPECT_THROW(ZelkPrefs::Serialize(text), Failure) << text;
    EXPECT_EQ(ZelkPrefs::GetInt("kept"), 1);
    // 5000000000 does not fit into a 32-bit int, so the default is returned.
    EXPECT_EQ(ZelkPrefs::GetInt("huge", 7), 7);
}

} // namespace
