#pragma once

#include "content/build/pictures/Cutout.h"

namespace Content {

// A rendered picture on its way onto a page.
struct AtlasSprite {
    std::string feature;
    std::string path;
    Place place;
    PictureSettings settings;
    Cutout cutout;

    // Set by packing: the resource path of its page, and its top left corner there.
    std::string page;
    int pageX = 0;
    int pageY = 0;

    std::string Name() const { return path.substr(path.rfind('/') + 1); }
};

// One texture of the game, and the sprites on it.
struct AtlasPage {
    std::string path;
    int width = 0;
    int height = 0;
    std::vector<const AtlasSprite*> sprites;

    std::string ToPng(Cache& cache) const;
};

// Finds a place for every sprite. Small ones share pages with those of the same feature and atlas folder, so that they
// are drawn together; a large one gets a page of its own, so that it is decoded only when it is shown.
std::vector<AtlasPage> PackSprites(std::vector<AtlasSprite>& sprites);

} // namespace Content
