/*
 * Looks through the string literals of the game's code for names and reports those that name
 * nothing. KindOf decides from a literal's text and its user what kind of name it is, if any, and
 * Check::Expect looks it up.
 */
#include "content/check/Check.h"
#include "content/check/Checks.h"
#include "content/check/CodeLiterals.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Content {
namespace {

// The functions whose first argument is a name, and its kind.
const std::map<std::string_view, const NameKind*> kFirstArguments = {
    {"GetText", &kTextKey},     {"GetConstantValue", &kConstant}, {"ShowUIPanel", &kPanel},
    {"HideUIPanel", &kPanel},   {"GotoScene", &kScene},           {"GetSprite", &kSprite},
    {"PlayEffect", &kSoundKey}, {"PlayBackground", &kSoundKey},   {"PlayEffectByInterval", &kSoundKey},
    {"StopEffect", &kSoundKey},
};

constexpr std::string_view kResourceFolders[] = {"Blueprints/", "Effect/",   "Entities/", "Scenery/",
                                                 "Scenes/",     "Skeleton/", "Sound/",    "UI/"};

// Text that the code seems to complete at run time cannot be looked up: "Sound/" or "UI/icon_" is
// only the beginning of a name.
bool IsUnfinished(const CodeLiteral& literal) {
    const std::string& text = literal.text;
    return literal.isPiece || text.empty() || text.ends_with('/') || text.ends_with('_') || text.find('{') != text.npos;
}

// The order matters. Text keys are recognised before unfinished text is dropped, and a resource
// folder at the start outweighs what the user of the literal would say.
const NameKind* KindOf(const CodeLiteral& literal) {
    if (LooksLikeTextKey(literal.text))
        return &kTextKey;
    if (IsUnfinished(literal))
        return nullptr;
    if (std::ranges::any_of(kResourceFolders, [&](auto folder) { return literal.text.starts_with(folder); }))
        return &kResourcePath;
    // A number such as "12" is taken as a sound key wherever its user has "Sound" in its name,
    // even if kFirstArguments does not list that user.
    if (literal.user.find("Sound") != std::string::npos && ParseNumber<int>(literal.text))
        return &kSoundKey;
    const auto found = kFirstArguments.find(literal.user);
    return found == kFirstArguments.end() ? nullptr : found->second;
}

} // namespace

void CheckCode(Check& check) {
    for (const Source& source : FindSources(check.CodeFolder())) {
        if (source.extension != ".cpp" && source.extension != ".h")
            continue;
        for (const CodeLiteral& literal : FindLiterals(source.Read()))
            if (const NameKind* kind = KindOf(literal))
                check.Expect(*kind, literal.text, source.At(literal.line));
    }
}

} // namespace Content
