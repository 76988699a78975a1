/*
 * Builds a lookup of sprites from the .sprites tables. Current rebuilds it when the resource
 * revision has changed; ReadTable turns rows into entries through ParseRow, and Find and
 * HasAnyBelow answer from them. The deque owns the entries and the map points into it, so a
 * pointer from Find lasts until the next rebuild.
 */
#include "engine/render/pictures/SpriteIndex.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/render/pictures/SpriteAtlas.h"

#include <algorithm>

namespace {

constexpr std::size_t kColumnCount = 24;
// A damaged table must not make us ask for gigabytes.
constexpr int kLongestSide = 8192;

// Each side must lie in 1 to 8192. Sorted offsets that start at 0 or more give each copy a length
// that is not negative, which reading it relies on.
bool IsSound(const StoredPicture& picture) {
    return picture.size == glm::clamp(picture.size, 1, kLongestSide) && picture.offsets.front() >= 0 &&
           std::ranges::is_sorted(picture.offsets);
}

std::optional<SpriteIndex::Entry> ParseRow(std::string_view row, const std::shared_ptr<const ResourceFile>& pixels) {
    const std::vector<std::string> cells = Split(row, "\t", EmptyParts::Keep);
    // Checked first, because the readers below step through the cells without looking for the end.
    if (cells.size() != kColumnCount)
        return std::nullopt;
    bool isSound = true;
    auto cell = cells.begin() + 1;
    const auto number = [&] {
        const std::optional<float> value = ParseNumber<float>(*cell++);
        isSound &= value.has_value();
        return value.value_or(0);
    };
    // A cell that is no number becomes -1, which IsSound refuses as a size, as the first offset,
    // and as a later one that breaks the order.
    const auto whole = [&] { return ParseNumber<int>(*cell++).value_or(-1); };
    // Braces evaluate from left to right, so x is read before y.
    const auto pair = [&] { return Vec2{number(), number()}; };

    SpriteIndex::Entry entry{ToLowerAscii(cells[0])};
    Sprite& sprite = entry.outline;
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole cell is the name.
    sprite.name = cells[0].substr(cells[0].rfind('/') + 1);
    sprite.size = pair();
    // The table measures from the top, as pictures do.
    const auto fromBottom = [&](Vec2 point) { return Vec2(point.x, sprite.size.y - point.y); };
    const Vec2 trimTopLeft = pair();
    const Vec2 trimSize = pair();
    // In a frame 100 high, a part 30 high that starts 10 from the top spans 60 to 90 from the
    // bottom.
    sprite.drawn = Rect::At(fromBottom(trimTopLeft + Vec2(0, trimSize.y)), trimSize);
    sprite.uv = Texture::kWhole;
    sprite.borders = {number(), number(), number(), number()};
    sprite.pivot = fromBottom(pair());
    sprite.isOpaque = number() != 0;
    const Vec2 opaqueTopLeft = pair();
    const Vec2 opaqueSize = pair();
    if (opaqueSize.x > 0 && opaqueSize.y > 0)
        sprite.opaque = Rect::At(fromBottom(opaqueTopLeft + Vec2(0, opaqueSize.y)), opaqueSize);
    entry.picture = std::make_shared<StoredPicture>(
        StoredPicture{pixels, {whole(), whole()}, {whole(), whole(), whole(), whole()}});
    isSound &= IsSound(*entry.picture);
    return isSound && sprite.size.x > 0 && sprite.size.y > 0 ? std::optional(std::move(entry)) : std::nullopt;
}

} // namespace

SpriteIndex& SpriteIndex::Current() {
    static SpriteIndex index;
    if (index.mRevision != Resources::Revision()) {
        index = {};
        // Set before the tables are read, so a table that fails is not tried again until the
        // revision changes.
        index.mRevision = Resources::Revision();
        for (const ResourceFile& file : Resources::All(SpriteAtlas::kExtension))
            Guarded([&] { index.ReadTable(file); });
    }
    return index;
}

SpriteIndex::Entry* SpriteIndex::Find(std::string_view pathOrName) {
    const auto found = mByPathOrName.find(ToLowerAscii(pathOrName));
    return found == mByPathOrName.end() ? nullptr : found->second;
}

bool SpriteIndex::HasAnyBelow(std::string_view folder) const {
    // The slash keeps "ui/game" from matching "ui/gameover/coin".
    const std::string prefix = ToLowerAscii(folder) + '/';
    return std::ranges::any_of(mEntries, [&](const Entry& entry) { return entry.path.starts_with(prefix); });
}

void SpriteIndex::ReadTable(const ResourceFile& file) {
    const std::optional<ResourceFile> pixelFile = Resources::Locate(file.path, StoredPicture::kExtension);
    if (!pixelFile)
        throw Failure("The pixels of \"{}\" are missing", file.path);
    const auto pixels = std::make_shared<const ResourceFile>(*pixelFile);
    const std::vector<std::string> rows = Split(file.ReadAll(), "\n");
    for (std::size_t row = 1; row < rows.size(); ++row) {
        std::optional<Entry> parsed = ParseRow(rows[row], pixels);
        if (!parsed) {
            Log::Error("{}:{}: this is no sprite", file.location, row + 1);
            continue;
        }
        Entry& entry = mEntries.emplace_back(std::move(*parsed));
        // A later row with the same path or name takes over the key. A deque does not move its
        // elements when it grows at the end, so these pointers stay good.
        mByPathOrName[entry.path] = &entry;
        mByPathOrName[ToLowerAscii(entry.outline.name)] = &entry;
    }
}
