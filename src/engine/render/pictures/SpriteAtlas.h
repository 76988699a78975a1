#pragma once

#include "engine/render/pictures/Sprite.h"

// All the sprites below one resource folder, such as "UI/Game", whichever feature they belong to.
class SpriteAtlas {
public:
    static constexpr std::string_view kExtension = ".sprites";

    explicit SpriteAtlas(std::string folder) : mFolder(std::move(folder)) {}

    // None, and no error, when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

private:
    std::string mFolder;
};

// A folder without sprites is a missing atlas.
template <>
bool Resources::Exists<SpriteAtlas>(std::string_view path);
template <>
std::shared_ptr<SpriteAtlas> Resources::Find<SpriteAtlas>(std::string_view path);
