/*
 * Chooses one of the game's languages from locale text. A locale is cut into lower-case words, the
 * first of which names the language; for Chinese the later words decide the script. Inside, a
 * language the game lacks is an empty optional, so that a list can go on to its next entry, and
 * only the outermost functions turn it into English.
 */
#include "engine/platform/SystemLanguage.h"

#include "engine/core/errors/Failure.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// "zh_TW.UTF-8" gives "zh", "tw", "utf" and "8".
std::vector<std::string> LowerCaseWords(std::string_view locale) {
    // Starting with one empty word keeps back() and the caller's front() valid even for an empty
    // locale.
    std::vector<std::string> words(1);
    for (const unsigned char letter : locale) {
        if (std::isalnum(letter))
            words.back() += static_cast<char>(std::tolower(letter));
        else
            words.emplace_back();
    }
    return words;
}

SystemLanguage ChineseScript(const std::vector<std::string>& words) {
    const auto has = [&](std::string_view word) { return std::ranges::find(words, word) != words.end(); };
    // A named script outranks the region: "zh-Hans-HK" is simplified although "zh_HK" is
    // traditional. With neither, as in plain "zh", it is simplified.
    const bool isTraditional = has("hant") || (!has("hans") && (has("tw") || has("hk") || has("mo")));
    return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

// Chinese is told by its script or its region; the other codes are a single word that the locale begins with.
std::optional<SystemLanguage> LanguageSpoken(std::string_view locale) {
    const std::vector<std::string> words = LowerCaseWords(locale);
    // Chinese must be handled before the list, whose codes "zh_CN" and "zh_TW" never equal a
    // single word.
    if (words.front() == "zh")
        return ChineseScript(words);
    for (const SpokenLanguage& spoken : kSpokenLanguages)
        if (words.front() == spoken.code)
            return spoken.language;
    return std::nullopt;
}

SystemLanguage FirstSpokenLanguage(const std::string& locales) {
    std::istringstream list(locales);
    // "fr:ko:en" gives Korean, because French is not in the list and is passed over.
    for (std::string locale; std::getline(list, locale, ':');)
        if (const auto language = LanguageSpoken(locale))
            return *language;
    return SystemLanguage::English;
}

} // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    return LanguageSpoken(locale).value_or(SystemLanguage::English);
}

SystemLanguage LanguageOfEnvironment() {
    // The first variable with a value decides alone: with LANGUAGE "fr" and LANG "ko" the answer
    // is English.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return FirstSpokenLanguage(value);
    return SystemLanguage::English;
}

const SpokenLanguage& SpokenLanguageOf(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    // A negative enumerator becomes a huge index in the cast, so this one comparison catches it
    // too.
    if (index >= kSpokenLanguages.size())
        throw Failure("The language {} is missing from the list of languages", index);
    return kSpokenLanguages[index];
}

std::string_view LanguageName(SystemLanguage language) {
    return SpokenLanguageOf(language).name;
}
