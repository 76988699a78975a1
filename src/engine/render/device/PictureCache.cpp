#include "engine/render/device/PictureCache.h"

#include "engine/core/Parallel.h"
#include "engine/core/Screen.h"
#include "engine/render/device/Device.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// At one pixel to a canvas unit. A denser window shows larger copies of the same pictures, so the sides below grow
// with its density, and the areas with its square: a screen then draws from as few sheets as on a small window, and
// the same pictures get textures of their own.
constexpr int kSheetSide = 2048;
// The splash shows a few small pictures, and the driver clears every byte of a new sheet: a quarter of one is enough
// for its first frame.
constexpr int kFirstSheetSide = 1024;
constexpr int kLargestSharedSide = 512;
// Sheets grow in whole steps, so that windows of about one density share a size.
constexpr int kSheetStep = 512;
// Around each picture on a sheet its edge is repeated, so that filtering reads no neighbour.
constexpr int kBorder = 1;
// Beyond this many pixels, large pictures that are no longer shown make way for new ones.
constexpr long kOwnTexturesBudget = 6'000'000;
// How many of the largest shared pictures' worth of small ones are read side by side.
constexpr long kSmallOnesReadAtOnce = 16;

long AreaOf(IVec2 size) {
    return long(size.x) * size.y;
}

// How many times the pixels of a canvas unit, along a side, the window shows; never less than one.
float Density() {
    return std::max(1.0f, Screen::PixelsPerUnit());
}

int SheetSide(int side) {
    const int grown = static_cast<int>(std::ceil(side * Density() / kSheetStep)) * kSheetStep;
    return std::min(grown, Device::LargestTextureSide());
}

long LargestSharedArea() {
    const long side = std::lround(kLargestSharedSide * SheetSide(kSheetSide) / float(kSheetSide));
    return side * side;
}

bool IsLarge(IVec2 size) {
    return long(size.x) * size.y > LargestSharedArea() || std::max(size.x, size.y) + 2 * kBorder > kSheetSide;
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

// A picture read before the first frame, and the copy of it.
struct ReadAheadPicture {
    std::shared_ptr<const StoredPicture> picture;
    int copy = 0;
    Bitmap prepared;
};

struct ReadAheadPictures {
    std::mutex mutex;
    std::vector<ReadAheadPicture> pictures;
};

ReadAheadPictures& PicturesReadAhead() {
    static ReadAheadPictures read;
    return read;
}

} // namespace

struct PictureCache::Sheet {
    // Drawn into when a picture is baked.
    RenderTexture texture;
    // The splash's small one, which makes way once something does not fit.
    bool isFirst = false;
    stbrp_context packer;
    std::vector<stbrp_node> skyline;

    Sheet(int side, bool isFirst) : texture(IVec2(side)), isFirst(isFirst), skyline(side) { Empty(); }
    void Empty() { stbrp_init_target(&packer, texture.Width(), texture.Height(), skyline.data(), texture.Width()); }

    std::optional<IVec2> TakeRoom(IVec2 size) {
        stbrp_rect room{.w = size.x, .h = size.y};
        return stbrp_pack_rects(&packer, &room, 1) ? std::optional(IVec2(room.x, room.y)) : std::nullopt;
    }
};

PictureCache::PictureCache(Device& device) : mDevice(device) {}

PictureCache::~PictureCache() {
    ForgetWhatWasFound();
}

std::optional<Bitmap> PictureCache::Kept::Prepared() const {
    std::optional<Bitmap> read = picture->TryRead(copy);
    if (!read)
        return std::nullopt;
    // A baked material colours each pixel by itself, so the border may be baked with the rest.
    return Device::ForDevice(IsLarge(read->Size()) ? std::move(*read) : WithBorder(*read));
}

// Damaged, it is read again when it is shown, and told of there.
void PictureCache::ReadAhead(std::shared_ptr<const StoredPicture> picture, int copy) {
    const InParallelAlone alone;
    const Kept kept{std::move(picture), copy};
    std::optional<Bitmap> prepared = kept.Prepared();
    if (!prepared)
        return;
    ReadAheadPictures& read = PicturesReadAhead();
    const std::scoped_lock lock(read.mutex);
    read.pictures.push_back({kept.picture, copy, std::move(*prepared)});
}

std::vector<std::optional<Bitmap>> PictureCache::TakeReadAhead(std::span<const Kept> noted) {
    std::vector<std::optional<Bitmap>> taken(noted.size());
    std::vector<ReadAheadPicture> pictures;
    {
        ReadAheadPictures& read = PicturesReadAhead();
        const std::scoped_lock lock(read.mutex);
        pictures = std::exchange(read.pictures, {});
    }
    for (ReadAheadPicture& picture : pictures) {
        const auto wanted = std::ranges::find_if(
            noted, [&](const Kept& kept) { return kept.IsSameAs(picture.picture.get(), picture.copy, nullptr); });
        if (wanted != noted.end())
            taken[wanted - noted.begin()] = std::move(picture.prepared);
    }
    return taken;
}

PictureCache::Place PictureCache::Find(const Texture& texture, int copy, const Material* baked) {
    const std::shared_ptr<const StoredPicture>& picture = texture.Stored();
    auto* kept = static_cast<Kept*>(const_cast<void*>(texture.mFoundInCache));
    if (texture.mFoundInEra != sEra || !kept->IsSameAs(picture.get(), copy, baked)) {
        ++mLookUpCount;
        kept = &LookUp(picture, copy, baked);
        if (!kept->picture)
            return {};
        texture.mFoundInCache = kept;
        texture.mFoundInEra = sEra;
    }
    kept->lastFrame = mFrame;
    return kept->place;
}

// While noting, one that is not here yet is only noted, and answered empty.
PictureCache::Kept& PictureCache::LookUp(const std::shared_ptr<const StoredPicture>& picture, int copy,
                                         const Material* baked) {
    static Kept none;
    const auto [first, end] = mKept.equal_range(picture.get());
    const auto found =
        std::find_if(first, end, [&](const auto& entry) { return entry.second.IsSameAs(picture.get(), copy, baked); });
    if (found != end)
        return found->second;
    Kept kept{picture, copy, baked ? std::optional(*baked) : std::nullopt};
    if (mIsNoting) {
        if (std::ranges::none_of(mNoted, [&](const Kept& noted) { return noted.IsSameAs(picture.get(), copy, baked); }))
            mNoted.push_back(std::move(kept));
        return none;
    }
    Load(kept);
    return mKept.emplace(picture.get(), std::move(kept))->second;
}

void PictureCache::StartNoting() {
    mIsNoting = true;
    mNoted.clear();
}

bool PictureCache::LoadNoted() {
    mIsNoting = false;
    if (mNoted.empty())
        return false;
    std::vector<Kept> noted = std::exchange(mNoted, {});
    // Each is kept at once, shown in this frame, so that making room for a large one counts those just before it and
    // leaves them be.
    const auto keep = [this](Kept& kept) {
        kept.lastFrame = mFrame;
        mKept.emplace(kept.picture.get(), std::move(kept));
    };
    // A large picture is read on all cores by itself. Small ones are read side by side, a bounded number of pixels at
    // a time, so that not all that a new scene shows is held in main memory at once.
    const auto isLarge = [](const Kept& kept) { return IsLarge(kept.picture->SizeOf(kept.copy)); };
    // Not the ranges form: clang, and so tools/tidy, cannot compile GCC 12's std::ranges::partition.
    const auto small = std::partition(noted.begin(), noted.end(), isLarge);
    std::vector<std::optional<Bitmap>> readAhead = TakeReadAhead(noted);
    const auto prepare = [&](std::size_t i) { return readAhead[i] ? std::move(readAhead[i]) : noted[i].Prepared(); };
    std::vector<Bake> bakes;
    const auto put = [&](Kept& kept, std::optional<Bitmap> prepared) {
        if (std::optional<Bake> bake = PutOnDevice(kept, std::move(prepared)))
            bakes.push_back(std::move(*bake));
        keep(kept);
    };
    const auto sendBakes = [&] {
        for (Bake& bake : bakes)
            bake.Send(mDevice);
        bakes.clear();
    };
    for (auto large = noted.begin(); large != small; ++large)
        put(*large, prepare(large - noted.begin()));
    sendBakes();
    for (auto group = small; group != noted.end();) {
        long pixelCount = 0;
        auto end = group;
        for (; end != noted.end() && pixelCount < LargestSharedArea() * kSmallOnesReadAtOnce; ++end)
            pixelCount += end->picture->SizeOf(end->copy).x * end->picture->SizeOf(end->copy).y;
        std::vector<std::optional<Bitmap>> prepared(end - group);
        InParallel(static_cast<int>(prepared.size()), [&](int i) { prepared[i] = prepare(group - noted.begin() + i); });
        for (std::size_t i = 0; i < prepared.size(); ++i)
            put(group[i], std::move(prepared[i]));
        sendBakes();
        group = end;
    }
    return true;
}

// Sheets only fill up. Once there is one more than a fresh start needs, and that is full too, they start afresh.
void PictureCache::BeginFrame() {
    // Once something does not fit on the small first sheet, what it holds comes back onto the others, so that a screen
    // is drawn from as few sheets as ever.
    if (mSheets.size() > 1 && mSheets.front()->isFirst)
        DropFirstSheet();
    if (mFrame++ == mFrameOfEmptying)
        mMostSheets = std::max<std::size_t>(mSheets.size(), 1) + 1;
    if (mSheets.size() > mMostSheets)
        EmptySheets();
}

void PictureCache::Release() {
    EmptySheets();
    ShrinkOwnTexturesTo(0, mFrame);
    // The small first sheet is for the splash alone.
    mHasMadeSheet = true;
}

// A sheet cannot give back a part of itself, so those that hold what was shown go with the rest, and what is shown
// again is read anew. With one sheet nothing would be gained.
void PictureCache::LetUnshownGo() {
    if (mSheets.size() > 1)
        EmptySheets();
    ShrinkOwnTexturesTo(0, mFrame);
}

long PictureCache::PixelCount() const {
    long count = 0;
    for (const auto& sheet : mSheets)
        count += AreaOf(sheet->texture.Size());
    for (const auto& [picture, kept] : mKept)
        if (kept.ownTexture)
            count += AreaOf(kept.ownTexture->Size());
    return count;
}

void PictureCache::Load(Kept& kept) {
    if (std::optional<Bake> bake = PutOnDevice(kept, kept.Prepared()))
        bake->Send(mDevice);
}

// What is damaged is clear, and is not baked.
std::optional<PictureCache::Bake> PictureCache::PutOnDevice(Kept& kept, std::optional<Bitmap> prepared) {
    const IVec2 size = kept.picture->SizeOf(kept.copy);
    const bool isBaked = kept.baked && prepared;
    if (!prepared) {
        kept.picture->LogDamage();
        prepared = Bitmap(IsLarge(size) ? size : size + 2 * kBorder);
    }
    Room room;
    if (IsLarge(size)) {
        // What the last frame drew, this one may still come to.
        const float density = SheetSide(kSheetSide) / float(kSheetSide);
        ShrinkOwnTexturesTo(std::lround(kOwnTexturesBudget * density * density) - size.x * size.y, mFrame - 1);
        kept.ownTexture = std::make_unique<RenderTexture>(size);
        room.texture = kept.ownTexture.get();
        kept.place = {room.texture, Texture::kWhole};
    } else {
        room = TakeRoomOnSheet(prepared->Size());
        kept.place = {room.texture, room.texture->UvOf(room.topLeft + kBorder, prepared->Size() - 2 * kBorder)};
    }
    // Where a side was rounded up, the copy reaches past the picture: on the right, and at the bottom.
    const Vec2 share = Vec2(kept.picture->size) / Vec2(size << kept.copy);
    kept.place.uv = {kept.place.uv.PointAt({0, 1 - share.y}), kept.place.uv.PointAt({share.x, 1})};

    if (isBaked)
        return Bake{std::move(*prepared), *kept.baked, room.texture, room.topLeft};
    mDevice.SendReady(std::move(*prepared), *room.texture, room.topLeft);
    return std::nullopt;
}

// Baking draws, which only this thread may.
void PictureCache::Bake::Send(Device& device) {
    device.SendBaked(std::move(prepared), material, *texture, topLeft);
}

PictureCache::Room PictureCache::TakeRoomOnSheet(IVec2 size) {
    for (std::size_t i = 0;; ++i) {
        Sheet& sheet = i < mSheets.size() ? *mSheets[i] : *mSheets.emplace_back(MakeSheet());
        if (const std::optional<IVec2> corner = sheet.TakeRoom(size))
            return {&sheet.texture, *corner};
    }
}

std::unique_ptr<PictureCache::Sheet> PictureCache::MakeSheet() {
    const bool isFirst = !std::exchange(mHasMadeSheet, true);
    return std::make_unique<Sheet>(SheetSide(isFirst ? kFirstSheetSide : kSheetSide), isFirst);
}

void PictureCache::DropFirstSheet() {
    const Texture* first = &mSheets.front()->texture;
    ForgetWhatWasFound();
    std::erase_if(mKept, [first](const auto& entry) { return entry.second.place.texture == first; });
    mSheets.erase(mSheets.begin());
    mDevice.LetGoOfDeletedTextures();
}

void PictureCache::EmptySheets() {
    ForgetWhatWasFound();
    std::erase_if(mKept, [](const auto& entry) { return !entry.second.ownTexture; });
    // One is needed again at once, and making one is slow. The small first one is not kept: it was for the splash, nor
    // one made for a window of another size.
    const int side = SheetSide(kSheetSide);
    const std::size_t sheetCount = mSheets.size();
    std::erase_if(mSheets, [side](const auto& sheet) { return sheet->isFirst || sheet->texture.Width() != side; });
    if (!mSheets.empty()) {
        mSheets.resize(1);
        mSheets.front()->Empty();
    }
    if (mSheets.size() < sheetCount)
        mDevice.LetGoOfDeletedTextures();
    mFrameOfEmptying = mFrame + 1;
}

// Those unseen for longest go first. What has been drawn in that frame or since stays in any case.
void PictureCache::ShrinkOwnTexturesTo(long pixelCount, long keptFrame) {
    std::vector<decltype(mKept)::iterator> large;
    for (auto entry = mKept.begin(); entry != mKept.end(); ++entry)
        if (entry->second.ownTexture)
            large.push_back(entry);
    std::ranges::sort(large, std::greater(), [](auto entry) { return entry->second.lastFrame; });
    bool hasLetGo = false;
    for (const auto entry : large) {
        const Kept& kept = entry->second;
        pixelCount -= kept.ownTexture->Width() * kept.ownTexture->Height();
        if (pixelCount < 0 && kept.lastFrame < keptFrame) {
            ForgetWhatWasFound();
            mKept.erase(entry);
            hasLetGo = true;
        }
    }
    // So that the next large picture may take their memory.
    if (hasLetGo)
        mDevice.LetGoOfDeletedTextures();
}
