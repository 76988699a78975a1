#pragma once

#include <string>

namespace Content {

class Check;

// Something that tables, blueprints and code refer to by name.
struct NameKind {
    // Completes "there is no ...".
    std::string_view noun;
    bool (*exists)(const Check& check, const std::string& name);
};

extern const NameKind kSprite;
extern const NameKind kGameSprite;
extern const NameKind kPicturePath;
extern const NameKind kBlueprintPath;
extern const NameKind kClipPath;
// A resource of any kind, or a folder of them.
extern const NameKind kResourcePath;
extern const NameKind kPanel;
extern const NameKind kScene;

extern const NameKind kTextKey;
extern const NameKind kConstant;
extern const NameKind kSoundKey;
extern const NameKind kPropKey;
extern const NameKind kDressKey;
extern const NameKind kDressUpType;
extern const NameKind kGuideKey;
extern const NameKind kSkipToKey;
extern const NameKind kWheelSlotKey;
extern const NameKind kGardenDecorationKey;

// "@" and four digits.
bool LooksLikeTextKey(std::string_view text);

} // namespace Content
