// Sprites, atlases and textures as resources. Unlike the others they are not one file each.

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/render/pictures/Png.h"
#include "engine/render/pictures/SpriteAtlas.h"
#include "engine/render/pictures/SpriteIndex.h"

namespace {

// Runs when a texture asks for its pixels, long after loading, so damage is logged and not thrown.
std::optional<Bitmap> ReadPicture(const ResourceFile& file) {
    std::optional<Bitmap> bitmap = Png::Read(file.location);
    if (!bitmap)
        Log::Error("The picture \"{}\" is damaged", file.path);
    return bitmap;
}

struct FileTexture : Texture {
    using Texture::Texture;

    static std::shared_ptr<FileTexture> Load(const ResourceFile& file) {
        // Only the size is read here, and a picture without a usable one fails to load. The pixels
        // wait for the function below, which keeps its own copy of the file's description.
        const std::optional<IVec2> size = Png::ReadSize(file.location);
        if (!size)
            throw Failure("The picture \"{}\" is damaged", file.path);
        return std::make_shared<FileTexture>(*size, [file] { return ReadPicture(file); });
    }
};

std::shared_ptr<Sprite> MakeSprite(const SpriteIndex::Entry& entry) {
    auto sprite = std::make_shared<Sprite>(entry.outline);
    sprite->texture = std::make_shared<Texture>(entry.picture);
    return sprite;
}

// The picture as it was before it was trimmed.
std::shared_ptr<Texture> MakeFrame(const SpriteIndex::Entry& entry) {
    const Sprite& sprite = entry.outline;
    // Stored pixels per unit of the sprite. A drawn part of 50 x 20 units kept as 100 x 40 pixels
    // has density 2, so a sprite of 60 x 30 needs a frame of 120 x 60. An empty part would divide
    // by zero.
    const Vec2 density = sprite.drawn.IsEmpty() ? Vec2(1) : Vec2(entry.picture->size) / sprite.drawn.Size();
    const IVec2 size = glm::max(glm::round(sprite.size * density), 1.0f);
    // Sprites measure from the bottom and bitmaps from the top. With a height of 30, a drawn top
    // at 25 and density 2, the picture starts 10 rows down.
    const IVec2 place = glm::round(Vec2(sprite.drawn.min.x, sprite.size.y - sprite.drawn.max.y) * density);
    auto frame = std::make_shared<Texture>(size, [=, picture = entry.picture] {
        Bitmap bitmap(size);
        bitmap.Paste(picture->Read(0), place);
        return bitmap;
    });
    // The frame may have more pixels than the sprite has units, so its native size is set apart.
    frame->SetNativeSize(sprite.size);
    return frame;
}

// The entry holds only a weak pointer: all users share one object while any of them keeps it, and
// the next request after that makes a new one.
template <class T>
std::shared_ptr<T> Shared(std::weak_ptr<T>& living, const SpriteIndex::Entry& entry,
                          std::shared_ptr<T> (*make)(const SpriteIndex::Entry&)) {
    std::shared_ptr<T> shared = living.lock();
    if (!shared)
        living = shared = make(entry);
    return shared;
}

} // namespace

template <>
bool Resources::Exists<Sprite>(std::string_view path) {
    return SpriteIndex::Current().Find(path) != nullptr;
}

template <>
std::shared_ptr<Sprite> Resources::Find<Sprite>(std::string_view path) {
    SpriteIndex::Entry* entry = SpriteIndex::Current().Find(path);
    return entry ? Shared(entry->sprite, *entry, MakeSprite) : nullptr;
}

template <>
bool Resources::Exists<Texture>(std::string_view path) {
    return Exists<Sprite>(path) || Exists<FileTexture>(path);
}

template <>
std::shared_ptr<Texture> Resources::Find<Texture>(std::string_view path) {
    // The sprite index goes before a file of the same path, and gives the untrimmed frame.
    if (SpriteIndex::Entry* entry = SpriteIndex::Current().Find(path))
        return Shared(entry->frame, *entry, MakeFrame);
    return Find<FileTexture>(path);
}

template <>
bool Resources::Exists<SpriteAtlas>(std::string_view path) {
    return SpriteIndex::Current().HasAnyBelow(path);
}

template <>
std::shared_ptr<SpriteAtlas> Resources::Find<SpriteAtlas>(std::string_view path) {
    return Exists<SpriteAtlas>(path) ? std::make_shared<SpriteAtlas>(std::string(path)) : nullptr;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const SpriteIndex::Entry* entry = SpriteIndex::Current().Find(name);
    // The slash keeps a folder "ui" from claiming "uix/a". The folder is lowered in case to match
    // the entry's path.
    return entry && entry->path.starts_with(ToLowerAscii(mFolder) + '/') ? Resources::Find<Sprite>(name) : nullptr;
}
