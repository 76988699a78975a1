/*
 * Finds sprites by name through Resources, or wraps a whole texture or bitmap as a sprite with its
 * pivot in the middle.
 */
#include "engine/render/pictures/Sprite.h"

std::shared_ptr<Sprite> Sprite::Named(std::string_view name) {
    return Resources::Load<Sprite>(name);
}

bool Sprite::Exists(std::string_view name) {
    return Resources::Exists<Sprite>(name);
}

std::shared_ptr<Sprite> Sprite::From(std::shared_ptr<Texture> texture, std::string name) {
    if (!texture)
        return nullptr;
    // Read before the texture is moved away below. A size of 64 x 32 puts the pivot at (32, 16).
    const Vec2 size = texture->NativeSize();
    return std::make_shared<Sprite>(
        Sprite{std::move(name), std::move(texture), size, size * 0.5f, {Vec2(0), size}, Texture::kWhole});
}

std::shared_ptr<Sprite> Sprite::From(Bitmap bitmap, std::string name) {
    return From(std::make_shared<Texture>(std::move(bitmap)), std::move(name));
}
