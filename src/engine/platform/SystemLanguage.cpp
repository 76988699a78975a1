#include "engine/platform/SystemLanguage.h"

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
    const bool isTraditional = has("hant") || (!has("hans") && (has("tw") || has("hk") || has("mo")));
    return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

std::optional<SystemLanguage> SpokenLanguage(std::string_view locale) {
    static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
        {"en", SystemLanguage::English}, {"ko", SystemLanguage::Korean},     {"ru", SystemLanguage::Russian},
        {"th", SystemLanguage::Thai},    {"vi", SystemLanguage::Vietnamese},
    };
    const std::vector<std::string> words = LowerCaseWords(locale);
    if (words.front() == "zh")
        return ChineseScript(words);
    for (const auto& [code, language] : kCodes)
        if (words.front() == code)
            return language;
    return std::nullopt;
}

SystemLanguage FirstSpokenLanguage(const std::string& locales) {
    std::istringstream list(locales);
    for (std::string locale; std::getline(list, locale, ':');)
        if (const auto language = SpokenLanguage(locale))
            return *language;
    return SystemLanguage::English;
}

} // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    return SpokenLanguage(locale).value_or(SystemLanguage::English);
}

SystemLanguage LanguageOfEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return FirstSpokenLanguage(value);
    return SystemLanguage::English;
}

std::string_view LanguageName(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::English: return "English";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Thai: return "Thai";
    case SystemLanguage::Vietnamese: return "Vietnamese";
    }
    return "English";
}
