#include "content/build/pictures/Atlas.h"

#include "content/sources/Text.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Content {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestSharedArea = 400 * 400;
// Around each sprite its edge is repeated, so that filtering reads no neighbour, even in a reduced copy.
constexpr int kBorder = 4;

// The renderer halves a page twice, and a side that does not halve evenly comes out jagged.
int RoundedUp(int side) {
    constexpr int kStep = 4;
    return (side + kStep - 1) / kStep * kStep;
}

bool IsLarge(const AtlasSprite& sprite) {
    const Area& area = sprite.cutout.shape.kept;
    return area.width * area.height > kLargestSharedArea || std::max(area.width, area.height) + 2 * kBorder > kPageSide;
}

// "UI-Game" for UI/Game/Buttons/btn_play, "Scenery" for Scenery/Hub/hill.
std::string AtlasFolder(const AtlasSprite& sprite) {
    const std::vector<std::string> words = Split(sprite.path, '/');
    if (words.size() == 1)
        return "Page";
    return words.size() > 2 && words[0] == "UI" ? words[0] + "-" + words[1] : words[0];
}

AtlasPage PageOfItsOwn(AtlasSprite& sprite) {
    sprite.page = fmt::format("Atlases/{}/{}", sprite.feature, sprite.Name());
    sprite.pageX = sprite.pageY = kBorder;
    const Area& kept = sprite.cutout.shape.kept;
    return {sprite.page, RoundedUp(kept.width + 2 * kBorder), RoundedUp(kept.height + 2 * kBorder), {&sprite}};
}

// Places as many as fit on one page, which is kept about square.
std::vector<stbrp_rect> Arrange(const std::vector<AtlasSprite*>& sprites) {
    std::vector<stbrp_rect> rects;
    double area = 0;
    int widest = 0;
    for (const AtlasSprite* sprite : sprites) {
        const Area& kept = sprite->cutout.shape.kept;
        const stbrp_rect& rect = rects.emplace_back(0, kept.width + 2 * kBorder, kept.height + 2 * kBorder);
        area += rect.w * rect.h;
        widest = std::max(widest, rect.w);
    }
    constexpr double kRoomToSpare = 1.25;
    const int width = std::clamp(static_cast<int>(std::sqrt(area * kRoomToSpare)), widest, kPageSide);
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kPageSide, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    return rects;
}

// Takes the sprites that found room out of the list.
AtlasPage FillPage(const std::string& path, std::vector<AtlasSprite*>& waiting) {
    AtlasPage page{path};
    const std::vector<stbrp_rect> rects = Arrange(waiting);
    for (size_t index = 0; index < rects.size(); ++index) {
        const stbrp_rect& rect = rects[index];
        if (!rect.was_packed)
            continue;
        AtlasSprite& sprite = *waiting[index];
        sprite.page = path;
        sprite.pageX = rect.x + kBorder;
        sprite.pageY = rect.y + kBorder;
        page.width = std::max(page.width, RoundedUp(rect.x + rect.w));
        page.height = std::max(page.height, RoundedUp(rect.y + rect.h));
        page.sprites.push_back(&sprite);
    }
    std::erase_if(waiting, [](const AtlasSprite* sprite) { return !sprite->page.empty(); });
    return page;
}

} // namespace

std::string AtlasPage::ToPng(Cache& cache) const {
    std::string recipe = fmt::format("page {} {} {}", width, height, kBorder);
    for (const AtlasSprite* sprite : sprites)
        recipe += fmt::format(" {} {} {}", sprite->cutout.digest, sprite->pageX, sprite->pageY);
    return cache.Fetch(recipe, [&] {
        Pixels pixels(width, height);
        for (const AtlasSprite* sprite : sprites)
            pixels.Paste(Pixels::FromPng(sprite->cutout.png), sprite->pageX, sprite->pageY, kBorder);
        return pixels.ToPng();
    });
}

std::vector<AtlasPage> PackSprites(std::vector<AtlasSprite>& sprites) {
    std::vector<AtlasPage> pages;
    std::map<std::string, std::vector<AtlasSprite*>> groups;
    for (AtlasSprite& sprite : sprites) {
        if (IsLarge(sprite))
            pages.push_back(PageOfItsOwn(sprite));
        else
            groups[fmt::format("Atlases/{}/{}", sprite.feature, AtlasFolder(sprite))].push_back(&sprite);
    }
    for (auto& [group, waiting] : groups) {
        for (int number = 1; !waiting.empty(); ++number)
            pages.push_back(FillPage(fmt::format("{}-{}", group, number), waiting));
    }
    return pages;
}

} // namespace Content
