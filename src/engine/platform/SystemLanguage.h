#pragma once

// The languages that the game speaks, and how a locale chooses among them.

#include <array>
#include <string_view>

enum class SystemLanguage { English, ChineseSimplified, ChineseTraditional, Korean, Russian, Thai, Vietnamese };

struct SpokenLanguage {
    SystemLanguage language;
    // The enumerator's name.
    std::string_view name;
    // The locale that asks for it, as the command line takes it.
    std::string_view code;
    // How the string sheets name its column, and the strings table that is built from it: the name, but plain Chinese
    // for the simplified script.
    std::string_view column;
};

// Every language, once and in the enumeration's order: whatever lists the languages takes them from here, so that
// none is left out of one place and read in English without a word. The tests' build and the monkey read the codes
// from these lines, one language a line.
inline constexpr std::array<SpokenLanguage, 7> kSpokenLanguages = {{
    {SystemLanguage::English, "English", "en", "English"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh_CN", "Chinese"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh_TW", "ChineseTraditional"},
    {SystemLanguage::Korean, "Korean", "ko", "Korean"},
    {SystemLanguage::Russian, "Russian", "ru", "Russian"},
    {SystemLanguage::Thai, "Thai", "th", "Thai"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi", "Vietnamese"},
}};

// Finding a language by its enumerator is indexing the list.
static_assert([] {
    for (std::size_t index = 0; index < kSpokenLanguages.size(); ++index)
        if (kSpokenLanguages[index].language != SystemLanguage(index))
            return false;
    return true;
}());

// Reads a locale such as "ko", "zh_TW.UTF-8" or "zh-Hant". A language that the game lacks gives English.
SystemLanguage LanguageOfLocale(std::string_view locale);

// The player's choice: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set. LANGUAGE may be a list, of
// which the first language that the game speaks counts.
SystemLanguage LanguageOfEnvironment();

// Fails for an enumerator that the list lacks, rather than speak English in its place.
const SpokenLanguage& SpokenLanguageOf(SystemLanguage language);
// The enumerator's name, such as "ChineseSimplified".
std::string_view LanguageName(SystemLanguage language);
