#pragma once

#include "engine/render/materials/Material.h"
#include "engine/render/pictures/RenderTexture.h"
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
    Place Find(const Texture& texture, int copy, const Material* baked);
    // How often Find has had to look a picture up, since it was last asked.
    int TakeLookUpCount() { return std::exchange(mLookUpCount, 0); }

    // A frame is composed twice when it shows pictures that are not here yet. The first time, Find only notes those
    // and answers no place for them; LoadNoted then reads them all at once, side by side, and answers whether there
    // were any, for the frame to be composed again.
    void StartNoting();
    bool LoadNoted();

    // Reads that copy on the calling thread alone, ready for the device, before there is a cache or a device: any
    // thread may call it, while the first frame is not yet composed. The next LoadNoted takes it if it was noted, and
    // lets it go otherwise.
    static void ReadAhead(std::shared_ptr<const StoredPicture> picture, int copy);

    // Both are for between frames.
    void BeginFrame();
    // What the next frames still show comes back by itself.
    void Release();
    // The same for what the last frame did not show, which is all that goes: the large pictures with textures of their
    // own, and the sheets unless there is only one.
    void LetUnshownGo();
    // What the device holds for pictures: every sheet whole, however full, and each texture of a picture of its own.
    long PixelCount() const;

private:
    struct Sheet;

    // A baked picture is drawn into its texture once the plain ones read with it have been sent: sending to a texture
    // that is being drawn into would wait for the drawing.
    struct Bake {
        Bitmap prepared;
        Material material;
        RenderTexture* texture = nullptr;
        IVec2 topLeft{0};

        void Send(Device& device);
    };
    // Where a picture goes: a corner of a sheet, or the whole of its own texture.
    struct Room {
        RenderTexture* texture = nullptr;
        IVec2 topLeft{0};
    };

    struct Kept {
        // Held, so that no other picture can come to have its address.
        std::shared_ptr<const StoredPicture> picture;
        int copy = 0;
        std::optional<Material> baked;

        Place place;
        // Drawn into when the picture is baked.
        std::unique_ptr<RenderTexture> ownTexture;
        long lastFrame = 0;

        bool IsSameAs(const StoredPicture* other, int otherCopy, const Material* otherBaked) const {
            return picture.get() == other && copy == otherCopy && (otherBaked ? baked == *otherBaked : !baked);
        }
        // Ready for the device, with a border if it goes on a sheet, but not yet baked. It needs no graphics context.
        std::optional<Bitmap> Prepared() const;
    };

    // What was read ahead for the pictures noted: a copy is moved out where it was read, and is empty elsewhere. What
    // was read for no picture noted goes.
    static std::vector<std::optional<Bitmap>> TakeReadAhead(std::span<const Kept> noted);

    Kept& LookUp(const std::shared_ptr<const StoredPicture>& picture, int copy, const Material* baked);
    // What a texture remembers of where it was found holds only as long as nothing that was kept has gone.
    static void ForgetWhatWasFound() { ++sEra; }
    void Load(Kept& kept);
    // Answers what is left to bake.
    std::optional<Bake> PutOnDevice(Kept& kept, std::optional<Bitmap> prepared);
    Room TakeRoomOnSheet(IVec2 size);
    std::unique_ptr<Sheet> MakeSheet();
    void DropFirstSheet();
    void EmptySheets();
    void ShrinkOwnTexturesTo(long pixelCount, long keptFrame);

    Device& mDevice;
    std::unordered_multimap<const StoredPicture*, Kept> mKept;
    bool mIsNoting = false;
    std::vector<Kept> mNoted;
    std::vector<std::unique_ptr<Sheet>> mSheets;
    std::size_t mMostSheets = 0;
    bool mHasMadeSheet = false;
    long mFrame = 0;
    long mFrameOfEmptying = 0;
    int mLookUpCount = 0;
    // Shared by all caches, so that a texture found by one that has gone is not taken for found by the next.
    static inline std::uint64_t sEra = 1;
};
