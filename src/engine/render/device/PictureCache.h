#pragma once

#include "engine/render/materials/Material.h"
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

    // Reads that copy of the picture if it is not here yet, and bakes the material into it if there is one. The answer
    // holds until the next frame.
    Place Find(const std::shared_ptr<const StoredPicture>& picture, int copy, const Material* baked);

    // Both are for between frames.
    void BeginFrame();
    // What the next frames still show comes back by itself.
    void Release();

private:
    struct Sheet;

    struct Kept {
        // Held, so that no other picture can come to have its address.
        std::shared_ptr<const StoredPicture> picture;
        int copy = 0;
        std::optional<Material> baked;

        Place place;
        std::unique_ptr<Texture> ownTexture;
        long lastFrame = 0;

        Bitmap Read() const;
    };

    void Load(Kept& kept);
    Place PutOnSheet(Bitmap bitmap);
    std::unique_ptr<Sheet> MakeSheet();
    void DropFirstSheet();
    void EmptySheets();
    void ShrinkOwnTexturesTo(long pixelCount, long keptFrame);

    Device& mDevice;
    std::unordered_multimap<const StoredPicture*, Kept> mKept;
    std::vector<std::unique_ptr<Sheet>> mSheets;
    std::size_t mMostSheets = 0;
    bool mHasMadeSheet = false;
    long mFrame = 0;
    long mFrameOfEmptying = 0;
};
