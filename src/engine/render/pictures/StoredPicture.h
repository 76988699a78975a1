#pragma once

#include "engine/render/pictures/Bitmap.h"
#include "engine/resources/Resources.h"

#include <array>

// Where the pixels of one sprite lie in its feature's atlas file. They are there at full, half and quarter size, each
// copy compressed by itself, so that showing a picture costs only what is shown.
struct StoredPicture {
    static constexpr std::string_view kExtension = ".pixels";
    static constexpr int kCopyCount = 3;

    std::shared_ptr<const ResourceFile> file;
    IVec2 size{0};
    // In bytes: where each copy begins, and where the last one ends.
    std::array<int, kCopyCount + 1> offsets{};

    // Each copy is half as long as the one before, rounded up.
    IVec2 SizeOf(int copy) const { return (size + (1 << copy) - 1) >> copy; }
    // What is damaged is logged, and is clear.
    Bitmap Read(int copy) const;
    // Logs nothing, so that it may run on any thread: nothing when the copy is damaged.
    std::optional<Bitmap> TryRead(int copy) const;
    void LogDamage() const;
};
