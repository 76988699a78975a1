#pragma once

#include "engine/render/pictures/Sprite.h"

// All the sprites below one resource folder, such as "UI/Game", whichever feature they belong to.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string folder) : mFolder(std::move(folder)) {}

    // For Resources. A folder without sprites is a missing resource.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view folder);

    // None, and no error, when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

private:
    std::string mFolder;
};
