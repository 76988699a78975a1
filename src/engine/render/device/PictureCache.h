#pragma once

#include "engine/render/pictures/StoredPicture.h"
#include "engine/render/pictures/Texture.h"

#include <unordered_map>

class Device;

// Keeps on the device the sprites that are being shown, in the size that they are shown at. Small ones are packed onto
// shared sheets as they first appear, so that a screen's pictures draw together whichever features they come from. A
// large one gets a texture of its own.
class PictureCache {
public:
    struct Place {
        Texture* texture = nullptr;
        // Of the whole picture.
        Rect uv;
    };

    explicit PictureCache(Device& device);
    ~PictureCache();

    // Reads that copy of the picture if it is not here yet. The answer holds until the next frame.
    Place Find(const std::shared_ptr<const StoredPicture>& picture, int copy);

    // Both are for between frames.
    void BeginFrame();
    // What the next frames still show comes back by itself.
    void Release();

private:
    struct Sheet;

    struct Copy {
        Place place;
        std::unique_ptr<Texture> ownTexture;
        long lastFrame = 0;
    };

    struct Entry {
        // Held, so that no other picture can come to have its address.
        std::shared_ptr<const StoredPicture> picture;
        std::array<Copy, StoredPicture::kCopyCount> copies;
    };

    void Load(const StoredPicture& picture, int copy, Copy& into);
    Place PutOnSheet(Bitmap bitmap);
    void EmptySheets();
    void ShrinkOwnTexturesTo(long pixelCount, long keptFrame);

    Device& mDevice;
    std::unordered_map<const StoredPicture*, Entry> mEntries;
    std::vector<std::unique_ptr<Sheet>> mSheets;
    std::size_t mMostSheets = 0;
    long mFrame = 0;
    long mFrameOfEmptying = 0;
};
