/*
 * Checks how a locale's name is mapped to a language, and which environment variable supplies that
 * name. Anything not supported ends as English.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>

using enum SystemLanguage;

TEST(SystemLanguage, FollowsTheLocale) {
    // The language code must match as a whole, so "kok" is not Korean, and the region in "uk_RU"
    // does not make it Russian. For Chinese a script outweighs the region: "zh-Hans-HK" is
    // simplified although "zh_HK" is traditional.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ko_KR.UTF-8", Korean},
        {"ru", Russian},
        {"TH", Thai},
        {"vi_VN@x", Vietnamese},
        {"zh", ChineseSimplified},
        {"zh_CN", ChineseSimplified},
        {"zh-Hans-HK", ChineseSimplified},
        {"zh_TW.Big5", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
        {"zh-Hant", ChineseTraditional},
        {"kok_IN", English},
        {"uk_RU", English},
        {"C", English},
        {"", English},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(SystemLanguage, TheFirstVariableThatIsSetDecides) {
    // Set but empty counts as not set.
    setenv("LANGUAGE", "", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(LanguageOfEnvironment(), Russian);
    setenv("LC_MESSAGES", "th_TH", 1);
    EXPECT_EQ(LanguageOfEnvironment(), Thai);
    setenv("LC_ALL", "de_DE", 1);
    // German is not supported, yet the Thai in LC_MESSAGES is not tried.
    EXPECT_EQ(LanguageOfEnvironment(), English);
    setenv("LANGUAGE", "fr:vi:en", 1);
    // LANGUAGE is a list, so the unsupported French is passed over for the next entry.
    EXPECT_EQ(LanguageOfEnvironment(), Vietnamese);
}
