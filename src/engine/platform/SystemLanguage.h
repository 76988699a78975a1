#pragma once

// The languages that the game speaks, and how a locale chooses among them.

#include <string_view>

enum class SystemLanguage { English, ChineseSimplified, ChineseTraditional, Korean, Russian, Thai, Vietnamese };

// Reads a locale such as "ko", "zh_TW.UTF-8" or "zh-Hant". A language that the game lacks gives English.
SystemLanguage LanguageOfLocale(std::string_view locale);

// The player's choice: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set. LANGUAGE may be a list, of
// which the first language that the game speaks counts.
SystemLanguage LanguageOfEnvironment();

// The enumerator's name, such as "ChineseSimplified".
std::string_view LanguageName(SystemLanguage language);
