#include "framework/utils/UiAtlas.h"

#include "engine/core/Strings.h"
#include "engine/render/materials/Material.h"
#include "engine/render/pictures/SpriteAtlas.h"
#include "engine/resources/Resources.h"

#include <array>
#include <map>

namespace GameFramework {

namespace {

constexpr std::array<std::string_view, 4> kAtlasNames{"Game", "DressUp", "Emoji", "Puzzle"};

struct Kept {
    int revision = Resources::Revision();
    std::map<UiAtlas::AtlasType, std::shared_ptr<SpriteAtlas>> atlas;
    StringMap<std::shared_ptr<Material>> materials;
};

// What is kept is good only for the content that it came from.
Kept& TheKept() {
    static Kept kept;
    if (kept.revision != Resources::Revision())
        kept = {};
    return kept;
}

std::shared_ptr<Material> KeptMaterial(const std::string& path) {
    const auto [entry, isNew] = TheKept().materials.try_emplace(path);
    if (isNew)
        entry->second = Resources::Load<Material>(path);
    return entry->second;
}

} // namespace

std::shared_ptr<Sprite> UiAtlas::GetSprite(AtlasType type, std::string_view name) {
    const auto [entry, isNewAtlas] = TheKept().atlas.try_emplace(type);
    if (isNewAtlas)
        entry->second = Resources::Load<SpriteAtlas>("UI/" + std::string(kAtlasNames[static_cast<int>(type)]));
    // The sprite is shared by all that show it, for as long as one does. Kept here as well, there would be a sprite and
    // a texture for every picture that has ever been asked for. Making one again reads no pixels.
    return entry->second ? entry->second->GetSprite(name) : nullptr;
}

std::shared_ptr<Material> UiAtlas::UiMaterial::ChangeHSV() {
    return KeptMaterial("UI/Materials/ChangeHSV");
}

std::shared_ptr<Material> UiAtlas::UiMaterial::Gray() {
    return KeptMaterial("UI/Materials/gray");
}

std::shared_ptr<Material> UiAtlas::UiMaterial::LockGray() {
    return KeptMaterial("UI/Materials/lock_gray");
}

} // namespace GameFramework
