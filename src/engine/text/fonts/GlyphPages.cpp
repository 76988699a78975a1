#include "engine/text/fonts/GlyphPages.h"

#include "engine/core/Parallel.h"
#include "engine/render/Renderer.h"
#include "engine/render/device/Device.h"
#include "engine/render/pictures/RenderTexture.h"
#include "engine/text/fonts/Font.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr int kPageSize = 1024;
constexpr int kBorder = 1; // clear pixels around each glyph, for its edge to fade into
constexpr int kShelfStep = 8;
constexpr Pixel kClearWhite{255, 255, 255, 0};

struct GlyphKey {
    const Font* font;
    unsigned glyph;
    int pixelSize;
    float spread;

    auto operator<=>(const GlyphKey&) const = default;
};

// A texture that is filled in shelves, each for glyphs of about one height. Glyphs are white, so the device keeps their
// coverage alone. Its pixels are on the device only: a copy in main memory, which nothing reads, would cost four times
// as much. It is made clear there, so that filtering at the edge of a glyph's border finds nothing but clear white, as
// it would in a copy; nothing draws into it.
class Page {
public:
    Page() {
        if (Device* device = Device::Current())
            device->SendClear(mTexture);
    }

    Texture& Picture() { return mTexture; }
    void Put(Bitmap glyph, IVec2 place) {
        if (Device* device = Device::Current())
            device->Send(std::move(glyph), mTexture, place);
    }

    std::optional<IVec2> Reserve(IVec2 size) {
        const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
        auto shelf = mNextOnShelf.find(height);
        if (shelf == mNextOnShelf.end() || shelf->second.x + size.x > kPageSize) {
            if (mUsedHeight + height > kPageSize)
                return std::nullopt;
            shelf = mNextOnShelf.insert_or_assign(height, IVec2(0, mUsedHeight)).first;
            mUsedHeight += height;
        }
        return std::exchange(shelf->second, shelf->second + IVec2(size.x, 0));
    }

private:
    RenderTexture mTexture{IVec2(kPageSize), Texture::Keeps::Coverage};
    std::map<int, IVec2> mNextOnShelf;
    int mUsedHeight = 0;
};

struct Store {
    std::vector<std::unique_ptr<Page>> pages;
    std::map<GlyphKey, PagedGlyph> glyphs;
    bool isNoting = false;
    std::map<GlyphKey, FilledGlyph> noted;
    std::size_t pageLimit = GlyphPages::kUsualPageLimit;
    bool wasJustEmptied = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// The renderer lets each frame note the glyphs that it lacks, to be rasterised together.
const bool kNotesWithTheRenderer =
    (Renderer::AddNotingStore({&GlyphPages::StartNoting, &GlyphPages::LoadNoted, &GlyphPages::Clear}), true);

Bitmap WithBorder(const GlyphImage& image) {
    Bitmap bitmap(image.size + 2 * kBorder, kClearWhite);
    for (int y = 0; y < image.size.y; ++y)
        for (int x = 0; x < image.size.x; ++x)
            bitmap.At(x + kBorder, y + kBorder).a = image.coverage[y * image.size.x + x];
    return bitmap;
}

std::pair<Page*, IVec2> Reserve(IVec2 size) {
    auto& pages = TheStore().pages;
    for (const auto& page : pages)
        if (const std::optional<IVec2> place = page->Reserve(size))
            return {page.get(), *place};
    Page& fresh = *pages.emplace_back(std::make_unique<Page>());
    return {&fresh, fresh.Reserve(size).value()};
}

FilledGlyph Filled(const GlyphKey& key) {
    return key.font->Filled(key.glyph, key.pixelSize, key.spread * key.pixelSize);
}

PagedGlyph Add(const GlyphKey& key, const GlyphImage& image) {
    const float pixelSize = key.pixelSize;
    Bitmap bitmap = WithBorder(image);
    const IVec2 size = bitmap.Size();
    if (image.coverage.empty() || size.x > kPageSize || size.y > kPageSize)
        return {};
    const auto [page, place] = Reserve(size);
    page->Put(std::move(bitmap), place);
    Texture& picture = page->Picture();
    return {&picture, picture.UvOf(place, size),
            Rect::At(Vec2(image.corner - kBorder) / pixelSize, Vec2(size) / pixelSize)};
}

} // namespace

const PagedGlyph& GlyphPages::Find(const Font& font, unsigned glyph, int pixelSize, float spread) {
    static const PagedGlyph kNoted;
    Store& store = TheStore();
    const GlyphKey key{&font, glyph, pixelSize, spread};
    if (const auto found = store.glyphs.find(key); found != store.glyphs.end())
        return found->second;
    if (store.isNoting) {
        if (!store.noted.contains(key))
            store.noted.emplace(key, Filled(key));
        return kNoted;
    }
    return store.glyphs.emplace(key, Add(key, Font::Spread(Filled(key)))).first->second;
}

void GlyphPages::StartNoting() {
    TheStore().isNoting = true;
}

bool GlyphPages::LoadNoted() {
    Store& store = TheStore();
    store.isNoting = false;
    if (store.noted.empty())
        return false;
    std::vector<std::pair<GlyphKey, FilledGlyph>> noted(std::make_move_iterator(store.noted.begin()),
                                                        std::make_move_iterator(store.noted.end()));
    store.noted.clear();
    std::vector<GlyphImage> images(noted.size());
    InParallel(static_cast<int>(noted.size()), [&](int i) { images[i] = Font::Spread(std::move(noted[i].second)); });
    for (std::size_t i = 0; i < noted.size(); ++i)
        store.glyphs.emplace(noted[i].first, Add(noted[i].first, images[i]));
    return true;
}

void GlyphPages::Trim() {
    Store& store = TheStore();
    // One frame alone filled these pages. Were that over the limit, every frame would rasterise everything anew.
    if (std::exchange(store.wasJustEmptied, false))
        store.pageLimit = std::max(kUsualPageLimit, 2 * store.pages.size());
    if (store.pages.size() > store.pageLimit) {
        Clear();
        store.wasJustEmptied = true;
    }
}

void GlyphPages::Clear() {
    TheStore() = {};
}

std::size_t GlyphPages::PageCount() {
    return TheStore().pages.size();
}

std::size_t GlyphPages::GlyphCount() {
    return TheStore().glyphs.size();
}
