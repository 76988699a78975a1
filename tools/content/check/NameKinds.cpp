/*
 * Ties each kind of name to the noun for its error message and to the function that tells whether
 * such a name exists. All the functions share one signature, so callers can hold any kind and call
 * it without knowing what it looks up. Most ignore the Check, and only IsResourcePath searches its
 * sources.
 */
#include "content/check/NameKinds.h"

#include "content/check/Check.h"
#include "data/tables/DailyTables.h"
#include "data/tables/GardenTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/SoundTables.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/pictures/SpriteAtlas.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Content {
namespace {

template <class Table>
bool IsKeyOf(const Check&, const std::string& key) {
    return static_cast<bool>(Table::Tem(key));
}

template <class Resource>
bool IsPathOf(const Check&, const std::string& path) {
    return Resources::Exists<Resource>(path);
}

bool IsSprite(const Check&, const std::string& name) {
    return Sprite::Exists(name);
}

// Asks the one atlas for a bare name, whereas IsSprite asks for the name among all that
// Sprite::Exists knows.
bool IsGameSprite(const Check&, const std::string& name) {
    return SpriteAtlas("UI/Game").GetSprite(name) != nullptr;
}

// The slash added to both sides makes only whole path parts match. "Sounds/Tap" finds the source
// "sounds/tap" and anything in a folder of that name, but not "Sounds/Tapping". Letter case is
// ignored in this search of the sources.
bool IsResourcePath(const Check& check, const std::string& path) {
    const std::string wanted = ToLowerAscii(path) + '/';
    return Resources::Exists<Sprite>(path) || std::ranges::any_of(check.Sources(), [&](const Source& source) {
               return (ToLowerAscii(source.path) + '/').starts_with(wanted);
           });
}

// Takes the panel's name without its folder: "Shop" is looked up as "UI/Blueprints/Shop".
// kBlueprintPath wants the full path instead.
bool IsPanel(const Check&, const std::string& name) {
    return Resources::Exists<Blueprint>("UI/Blueprints/" + name);
}

bool IsScene(const Check&, const std::string& name) {
    return Scenes::Exists(name);
}

// None stands for no type, so a name that parses to it counts as absent.
bool IsDressUpType(const Check&, const std::string& name) {
    return ParseEnum<DressUpType>(name) != DressUpType::None;
}

} // namespace

const NameKind kSprite{"sprite", IsSprite};
const NameKind kGameSprite{"sprite below UI/Game named", IsGameSprite};
const NameKind kPicturePath{"picture", IsPathOf<Texture>};
const NameKind kBlueprintPath{"blueprint", IsPathOf<Blueprint>};
const NameKind kClipPath{"sound", IsPathOf<AudioClip>};
const NameKind kResourcePath{"resource", IsResourcePath};
const NameKind kPanel{"panel", IsPanel};
const NameKind kScene{"scene", IsScene};

const NameKind kTextKey{"text", IsKeyOf<StringTemplate>};
const NameKind kConstant{"constant", IsKeyOf<ConstantTemplate>};
const NameKind kSoundKey{"sound key", IsKeyOf<SoundTemplate>};
const NameKind kPropKey{"prop", IsKeyOf<PropTemplate>};
const NameKind kDressKey{"wardrobe piece", IsKeyOf<DressUpTemplate>};
const NameKind kDressUpType{"DressUpType", IsDressUpType};
const NameKind kGuideKey{"tutorial step", IsKeyOf<GuideTemplate>};
const NameKind kSkipToKey{"SkipToTemplate row", IsKeyOf<SkipToTemplate>};
const NameKind kWheelSlotKey{"wheel slot", IsKeyOf<TurnTableTemplate>};
const NameKind kGardenDecorationKey{"garden decoration", IsKeyOf<FlowerDecorationScrollViewTemplate>};

// The length is tested first, so text[0] is never read from an empty text. "@0042" passes, "@12a4"
// and "@123" do not.
bool LooksLikeTextKey(std::string_view text) {
    return text.size() == 5 && text[0] == '@' && text.find_first_not_of("0123456789", 1) == text.npos;
}

} // namespace Content
