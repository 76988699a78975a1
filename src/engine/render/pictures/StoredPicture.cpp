#include "engine/render/pictures/StoredPicture.h"

#include "engine/core/Parallel.h"
#include "engine/core/errors/Log.h"

#include <zstd.h>

#include <atomic>
#include <fstream>
#include <memory>

namespace {

// Below a megabyte, waking other threads would cost more than it saves.
constexpr int kFewestBandsToShare = 4;

// One frame of a copy, which unpacks to whole rows.
struct Band {
    std::string_view packed;
    std::size_t offset = 0;
    std::size_t size = 0;
};

// The frames must unpack to exactly the bytes of the copy, each saying how many it holds.
std::optional<std::vector<Band>> BandsOf(std::string_view packed, std::size_t byteCount) {
    std::vector<Band> bands;
    std::size_t offset = 0;
    while (!packed.empty()) {
        const std::size_t length = ZSTD_findFrameCompressedSize(packed.data(), packed.size());
        if (ZSTD_isError(length))
            return std::nullopt;
        const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), length);
        if (size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR || size > byteCount - offset)
            return std::nullopt;
        bands.push_back({packed.substr(0, length), offset, static_cast<std::size_t>(size)});
        offset += size;
        packed.remove_prefix(length);
    }
    return offset == byteCount ? std::optional(std::move(bands)) : std::nullopt;
}

// Each thread keeps its own, since making one for each band would cost more than a small band.
bool Unpack(const Band& band, std::span<std::byte> pixels) {
    thread_local const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    return ZSTD_decompressDCtx(context.get(), pixels.data() + band.offset, band.size, band.packed.data(),
                               band.packed.size()) == band.size;
}

} // namespace

Bitmap StoredPicture::Read(int copy) const {
    if (std::optional<Bitmap> bitmap = TryRead(copy))
        return std::move(*bitmap);
    LogDamage();
    return Bitmap(SizeOf(copy));
}

std::optional<Bitmap> StoredPicture::TryRead(int copy) const {
    std::string packed(offsets[copy + 1] - offsets[copy], '\0');
    std::ifstream stream(file->location, std::ios::binary);
    stream.seekg(offsets[copy]).read(packed.data(), std::ssize(packed));

    Bitmap bitmap = Bitmap::Unfilled(SizeOf(copy));
    const std::span<std::byte> pixels = std::as_writable_bytes(bitmap.Pixels());
    const auto bands = stream ? BandsOf(packed, pixels.size()) : std::nullopt;
    if (!bands)
        return std::nullopt;
    std::atomic<bool> isWhole = true;
    const auto unpack = [&](int band) {
        if (!Unpack((*bands)[band], pixels))
            isWhole = false;
    };
    InParallel(static_cast<int>(bands->size()), unpack, kFewestBandsToShare);
    return isWhole ? std::optional(std::move(bitmap)) : std::nullopt;
}

void StoredPicture::LogDamage() const {
    Log::Error("A picture in \"{}\" is damaged", file->path);
}
