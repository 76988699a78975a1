#include "content/build/Build.h"
#include "content/build/Steps.h"
#include "content/build/pictures/Atlas.h"
#include "content/build/pictures/Expansion.h"
#include "content/sources/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Content {
namespace {

// Icons stand on tiles, so they belong to the Game atlas wherever their picture lies.
constexpr const char* kIconFolder = "UI/Game/Icons/";
constexpr const char* kSpriteListHeader = "path\tpage\twidth\theight\ttrimX\ttrimY\ttrimWidth\ttrimHeight\t"
                                          "pageX\tpageY\tpageWidth\tpageHeight\t"
                                          "sliceLeft\tsliceTop\tsliceRight\tsliceBottom\tpivotX\tpivotY\topaque\n";

// One source file, and the sprites that come of it.
struct Picture {
    const SvgFile* file;
    std::vector<AtlasSprite> sprites;
};

AtlasSprite RenderIcon(const SvgFile& file, const PictureSettings& settings, const SvgLibrary& library, Build& build) {
    Drawing drawing{{}, settings.frame, file.PlaceOf(file.Root())};
    for (const auto& names : {settings.iconUnder, {file.Origin().Name()}, settings.iconOver}) {
        for (const std::string& name : names) {
            const SvgFile& layer = library.PictureNamed(name, {&file, file.Root()});
            if (PictureSettings::Of(layer).frame != settings.frame)
                throw SourceError(drawing.place, "the icon's layer \"{}\" has another frame", name);
            drawing.layers.push_back(Expand(layer, library, build.problems));
        }
    }
    const PictureSettings square{.frame = {0, 0, kIconSize, kIconSize}, .pivot = {kIconSize / 2, kIconSize / 2}};
    return {file.Origin().feature, kIconFolder + settings.icon, drawing.place, square,
            Cutout::OfIcon(drawing, settings, build.cache)};
}

void Render(Picture& picture, const SvgLibrary& library, Build& build) {
    const SvgFile& file = *picture.file;
    const PictureSettings settings = PictureSettings::Of(file);
    const Drawing drawing{{Expand(file, library, build.problems)}, settings.frame, file.PlaceOf(file.Root())};
    picture.sprites.push_back({file.Origin().feature, file.Origin().path, drawing.place, settings,
                               Cutout::OfPicture(drawing, settings, build.cache)});
    if (!settings.icon.empty())
        picture.sprites.push_back(RenderIcon(file, settings, library, build));
}

// In the order of their paths. Names may not differ by letter case alone, since the game's look-ups ignore it.
std::vector<AtlasSprite> GatherSprites(std::vector<Picture>& pictures, Problems& problems) {
    std::vector<AtlasSprite> sprites;
    std::map<std::string, Place> names;
    for (Picture& picture : pictures) {
        for (AtlasSprite& sprite : picture.sprites) {
            if (const auto [first, isNew] = names.emplace(Lower(sprite.Name()), sprite.place); isNew)
                sprites.push_back(std::move(sprite));
            else
                problems.Add(sprite.place, "the sprite name \"{}\" is also given by {}", sprite.Name(),
                             first->second.file);
        }
    }
    std::ranges::sort(sprites, {}, &AtlasSprite::path);
    return sprites;
}

std::string SpriteListRow(const AtlasSprite& sprite) {
    const Box& frame = sprite.settings.frame;
    const Cutout::Shape& shape = sprite.cutout.shape;
    const double unitsAcross = frame.width / shape.frameWidth;
    const double unitsDown = frame.height / shape.frameHeight;
    const std::array trim = {shape.kept.x * unitsAcross, shape.kept.y * unitsDown, shape.kept.width * unitsAcross,
                             shape.kept.height * unitsDown};
    const std::array onPage = {sprite.pageX, sprite.pageY, shape.kept.width, shape.kept.height};
    return fmt::format("{}\t{}\t{:.7g}\t{:.7g}\t{:.7g}\t{}\t{:.7g}\t{:.7g}\t{}\n", sprite.path, sprite.page,
                       frame.width, frame.height, fmt::join(trim, "\t"), fmt::join(onPage, "\t"),
                       fmt::join(sprite.settings.slice, "\t"), fmt::join(sprite.settings.pivot, "\t"), shape.isOpaque);
}

void WriteSpriteLists(const std::vector<AtlasSprite>& sprites, Output& output) {
    std::map<std::string, std::string> lists;
    for (const AtlasSprite& sprite : sprites)
        lists.try_emplace(sprite.feature, kSpriteListHeader).first->second += SpriteListRow(sprite);
    for (const auto& [feature, list] : lists)
        output.Write(feature, fmt::format("Atlases/{}.sprites", feature), list, {feature});
}

} // namespace

void BuildPictures(Build& build) {
    const SvgLibrary library(build.Take(".svg"), build.Take(".defs.svg"), build.problems);
    std::vector<Picture> pictures;
    for (const SvgFile& file : std::views::values(library.Pictures()))
        pictures.push_back({&file});
    build.ForEach(pictures, [&](Picture& picture) { Render(picture, library, build); });

    std::vector<AtlasSprite> sprites = GatherSprites(pictures, build.problems);
    const std::vector<AtlasPage> pages = PackSprites(sprites);
    build.ForEach(pages, [&](const AtlasPage& page) {
        const AtlasSprite& first = *page.sprites.front();
        build.output.Write(first.feature, page.path + ".png", page.ToPng(build.cache), first.place);
    });
    WriteSpriteLists(sprites, build.output);
}

} // namespace Content
