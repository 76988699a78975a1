#include "engine/render/device/PictureCache.h"

#include "engine/render/device/Device.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace {

constexpr int kSheetSide = 2048;
constexpr int kLargestSharedArea = 512 * 512;
// Around each picture on a sheet its edge is repeated, so that filtering reads no neighbour.
constexpr int kBorder = 1;
// Beyond this many pixels, large pictures that are no longer shown make way for new ones.
constexpr long kOwnTexturesBudget = 6'000'000;

bool IsLarge(IVec2 size) {
    return size.x * size.y > kLargestSharedArea || std::max(size.x, size.y) + 2 * kBorder > kSheetSide;
}

Bitmap WithBorder(const Bitmap& picture) {
    Bitmap framed(picture.Size() + 2 * kBorder);
    for (int y = 0; y < framed.Height(); ++y) {
        const int row = std::clamp(y - kBorder, 0, picture.Height() - 1);
        const std::span<const Pixel> source = picture.Pixels().subspan(row * picture.Width(), picture.Width());
        Pixel* target = std::fill_n(&framed.At(0, y), kBorder, source.front());
        std::fill_n(std::ranges::copy(source, target).out, kBorder, source.back());
    }
    return framed;
}

} // namespace

struct PictureCache::Sheet {
    Texture texture{IVec2(kSheetSide), nullptr};
    stbrp_context packer;
    std::array<stbrp_node, kSheetSide> skyline;

    Sheet() { Empty(); }
    void Empty() { stbrp_init_target(&packer, kSheetSide, kSheetSide, skyline.data(), kSheetSide); }

    std::optional<IVec2> TakeRoom(IVec2 size) {
        stbrp_rect room{.w = size.x, .h = size.y};
        return stbrp_pack_rects(&packer, &room, 1) ? std::optional(IVec2(room.x, room.y)) : std::nullopt;
    }
};

PictureCache::PictureCache(Device& device) : mDevice(device) {}

PictureCache::~PictureCache() = default;

PictureCache::Place PictureCache::Find(const std::shared_ptr<const StoredPicture>& picture, int copy) {
    Entry& entry = mEntries[picture.get()];
    Copy& found = entry.copies[copy];
    if (!found.place.texture) {
        entry.picture = picture;
        Load(*picture, copy, found);
    }
    found.lastFrame = mFrame;
    return found.place;
}

// Sheets only fill up. Once there is one more than a fresh start needs, and that is full too, they start afresh.
void PictureCache::BeginFrame() {
    if (mFrame++ == mFrameOfEmptying)
        mMostSheets = std::max<std::size_t>(mSheets.size(), 1) + 1;
    if (mSheets.size() > mMostSheets)
        EmptySheets();
}

void PictureCache::Release() {
    EmptySheets();
    ShrinkOwnTexturesTo(0, mFrame);
}

void PictureCache::Load(const StoredPicture& picture, int copy, Copy& into) {
    const IVec2 size = picture.SizeOf(copy);
    if (IsLarge(size)) {
        // What the last frame drew, this one may still come to.
        ShrinkOwnTexturesTo(kOwnTexturesBudget - size.x * size.y, mFrame - 1);
        into.ownTexture = std::make_unique<Texture>(size, [&picture, copy] { return picture.Read(copy); });
        into.place = {into.ownTexture.get(), Texture::kWhole};
    } else {
        into.place = PutOnSheet(WithBorder(picture.Read(copy)));
    }
    // Where a side was rounded up, the copy reaches past the picture: on the right, and at the bottom.
    const Vec2 share = Vec2(picture.size) / Vec2(size << copy);
    into.place.uv = {into.place.uv.PointAt({0, 1 - share.y}), into.place.uv.PointAt({share.x, 1})};
}

PictureCache::Place PictureCache::PutOnSheet(Bitmap bitmap) {
    const IVec2 size = bitmap.Size();
    for (std::size_t i = 0;; ++i) {
        Sheet& sheet = i < mSheets.size() ? *mSheets[i] : *mSheets.emplace_back(std::make_unique<Sheet>());
        if (const std::optional<IVec2> corner = sheet.TakeRoom(size)) {
            mDevice.Send(std::move(bitmap), sheet.texture, *corner);
            return {&sheet.texture, sheet.texture.UvOf(*corner + kBorder, size - 2 * kBorder)};
        }
    }
}

void PictureCache::EmptySheets() {
    for (auto& [picture, entry] : mEntries)
        for (Copy& copy : entry.copies)
            if (!copy.ownTexture)
                copy = {};
    // The first is needed again at once, and making one is slow.
    if (!mSheets.empty()) {
        mSheets.resize(1);
        mSheets.front()->Empty();
    }
    mFrameOfEmptying = mFrame + 1;
}

// Those unseen for longest go first. What has been drawn in that frame or since stays in any case.
void PictureCache::ShrinkOwnTexturesTo(long pixelCount, long keptFrame) {
    std::vector<Copy*> copies;
    for (auto& [picture, entry] : mEntries)
        for (Copy& copy : entry.copies)
            if (copy.ownTexture)
                copies.push_back(&copy);
    std::ranges::sort(copies, std::greater(), &Copy::lastFrame);
    for (Copy* copy : copies) {
        pixelCount -= copy->ownTexture->Width() * copy->ownTexture->Height();
        if (pixelCount < 0 && copy->lastFrame < keptFrame)
            *copy = {};
    }
}
