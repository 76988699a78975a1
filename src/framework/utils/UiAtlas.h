#pragma once

#include <memory>
#include <string_view>

class Material;
struct Sprite;

namespace GameFramework {

// The pictures that code puts on images by name, and the interface's shared materials. A picture is shared by all
// that show it, for as long as one does; a material is loaded once and kept.
class UiAtlas {
public:
    enum class AtlasType { Game, DressUp, Emoji, Puzzle };

    // Null for a name that the atlas lacks.
    static std::shared_ptr<Sprite> GetSprite(AtlasType type, std::string_view name);

    struct UiMaterial {
        // Shifts hue, saturation and value. An image that tints itself takes a copy.
        static std::shared_ptr<Material> ChangeHSV();
        // What cannot be used now, and the darker grey of what is still locked.
        static std::shared_ptr<Material> Gray();
        static std::shared_ptr<Material> LockGray();
    };
};

} // namespace GameFramework
