/*
 * Renders the SVG pictures, with the icons, sketches and other skins that their settings ask for,
 * and gathers the sprites into one atlas for each feature. The skins are read first, since
 * rendering needs them. Each picture is then rendered into its own list, the lists are joined,
 * checked for equal names and sorted, and only then are the copies made and the atlases written.
 * The tasks share the library and the skins, which they only read, and the cache and the problems.
 */
#include "content/build/Build.h"
#include "content/build/Steps.h"
#include "content/build/pictures/Atlas.h"
#include "content/build/pictures/Expansion.h"
#include "content/build/pictures/SkinLayers.h"
#include "content/sources/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Content {
namespace {

// Icons stand on tiles, so they belong to the Game atlas wherever their picture lies.
constexpr const char* kIconFolder = "UI/Game/Icons/";

// Her skins are these constants, "hue,saturation,value" from SkinChangeHSV_0 on, which the doll's skin material takes.
constexpr const char* kSkinSheet = "Tables/ConstantTemplate";
// What follows this prefix in the first cell is the skin's index.
constexpr const char* kSkinConstant = "SkinChangeHSV_";

// By the skin's index; one that changes nothing is left out, since the picture as drawn shows it.
std::map<int, HsvShift> ReadSkins(const Build& build) {
    // The sheet is only looked at here, not taken with Take as the SVG files are.
    std::map<int, HsvShift> skins;
    for (const Source& source : build.Waiting()) {
        if (source.extension != ".tsv" || source.path != kSkinSheet)
            continue;
        for (const std::string& line : Split(source.Read(), '\n')) {
            const std::vector<std::string> cells = Split(line, '\t');
            // Skips blank lines, headers and the other constants, which share the sheet.
            if (cells.size() < 2 || !cells[0].starts_with(kSkinConstant))
                continue;
            const std::vector<std::string> numbers = Split(cells[1], ',');
            if (numbers.size() != 3)
                throw SourceError(source.At(), "{} must be three numbers", cells[0]);
            // "SkinChangeHSV_2" with "30,0,-0.5" becomes skins[2] = {30, 0, -0.5}. If an index
            // comes twice, the later line replaces the earlier.
            const HsvShift shift{std::stod(numbers[0]), std::stod(numbers[1]), std::stod(numbers[2])};
            if (shift != HsvShift{})
                skins[std::stoi(cells[0].substr(std::string_view(kSkinConstant).size()))] = shift;
        }
    }
    return skins;
}

// One source file, and the sprites that come of it.
struct Picture {
    // Points into the library, which BuildPictures therefore declares before the pictures, so that
    // it outlives them.
    const SvgFile* file;
    std::vector<AtlasSprite> sprites;
};

// Stacks the icon's layers back to front: with "plate" under and "shine" over, the picture "leaf"
// gives plate, leaf, shine. The picture itself is looked up by name like the others, so one loop
// serves them all.
AtlasSprite RenderIcon(const SvgFile& file, const PictureSettings& settings, const SvgLibrary& library, Build& build) {
    Drawing drawing{{}, settings.frame, file.PlaceOf(file.Root())};
    for (const auto& names : {settings.iconUnder, {file.Origin().Name()}, settings.iconOver}) {
        for (const std::string& name : names) {
            const SvgFile& layer = library.PictureNamed(name, {&file, file.Root()});
            // A Drawing has a single frame for its layers, so a layer with another one would be
            // stretched or out of place.
            if (PictureSettings::Of(layer).frame != settings.frame)
                throw SourceError(drawing.place, "the icon's layer \"{}\" has another frame", name);
            drawing.layers.push_back(Expand(layer, library, build.problems));
        }
    }
    // The sprite gets the measures of a tile, 128 by 128 with its pivot at 64, 64, instead of the
    // picture's. The picture's own settings still go to OfIcon, which needs their iconBox.
    const PictureSettings square{.frame = {0, 0, kIconSize, kIconSize}, .pivot = {kIconSize / 2, kIconSize / 2}};
    return {file.Origin().feature, kIconFolder + settings.icon, drawing.place, square,
            Cutout::OfIcon(drawing, settings, build.cache)};
}

// The picture once more for each of her other skins, named after it with "_skin" and the skin's index.
void RenderInSkins(const Picture& picture, const std::map<int, HsvShift>& skins, const SvgLibrary& library,
                   Build& build, std::vector<AtlasSprite>& sprites) {
    const SvgFile& file = *picture.file;
    const PictureSettings settings = PictureSettings::Of(file);
    if (settings.skin.empty())
        return;
    // Expanded once for all skins, since only the shift differs between them.
    const std::string marked = ExpandMarkingSkin(file, library, build.problems, settings.skin);
    for (const auto& [index, shift] : skins) {
        const Drawing drawing = InSkin(marked, shift, settings.frame, file.PlaceOf(file.Root()));
        // "UI/Doll/Arm" with the skins 2 and 5 gives "UI/Doll/Arm_skin2" and "UI/Doll/Arm_skin5".
        // They keep the settings, and so the frame and pivot, of the plain picture.
        sprites.push_back({file.Origin().feature, fmt::format("{}_skin{}", file.Origin().path, index), drawing.place,
                           settings, Cutout::OfPicture(drawing, settings, build.cache)});
    }
}

// Adds to this picture's own list and to no other, so the tasks need no lock for their sprites.
void Render(Picture& picture, const std::map<int, HsvShift>& skins, const SvgLibrary& library, Build& build) {
    const SvgFile& file = *picture.file;
    const PictureSettings settings = PictureSettings::Of(file);
    const Drawing drawing{{Expand(file, library, build.problems)}, settings.frame, file.PlaceOf(file.Root())};
    picture.sprites.push_back({file.Origin().feature, file.Origin().path, drawing.place, settings,
                               Cutout::OfPicture(drawing, settings, build.cache)});
    if (!settings.icon.empty())
        picture.sprites.push_back(RenderIcon(file, settings, library, build));
    if (!settings.sketch.empty()) {
        // Beside the picture, in its frame, so that either can stand in for the other.
        const std::string& path = file.Origin().path;
        // "UI/Game/Leaf" with the sketch "LeafDrawn" gives "UI/Game/LeafDrawn". In a path without
        // a slash, npos + 1 wraps round to 0 and the sketch's name stands alone.
        picture.sprites.push_back({file.Origin().feature, path.substr(0, path.rfind('/') + 1) + settings.sketch,
                                   drawing.place, settings, Cutout::OfSketch(drawing, settings, build.cache)});
    }
    RenderInSkins(picture, skins, library, build, picture.sprites);
}

// In the order of their paths. Names may not differ by letter case alone, since the game's look-ups ignore it.
std::vector<AtlasSprite> GatherSprites(std::vector<Picture>& pictures, Problems& problems) {
    std::vector<AtlasSprite> sprites;
    std::map<std::string, Place> names;
    for (Picture& picture : pictures) {
        for (AtlasSprite& sprite : picture.sprites) {
            // Names are compared without their folders, so "UI/A/Leaf" and "UI/B/leaf" clash. For
            // a name already there emplace changes nothing and returns the older entry, which the
            // message cites; the later sprite is left out.
            if (const auto [first, isNew] = names.emplace(Lower(sprite.Name()), sprite.place); isNew)
                sprites.push_back(std::move(sprite));
            else
                problems.Add(sprite.place, "the sprite name \"{}\" is also given by {}", sprite.Name(),
                             first->second.file);
        }
    }
    // No two names are equal by now, hence no two paths either, and the sort has just one possible
    // outcome.
    std::ranges::sort(sprites, {}, &AtlasSprite::path);
    return sprites;
}

// The sprites come sorted, so the rows and pixels of each atlas are in the order of their paths
// too. A feature gets its atlas with its first sprite, and one without sprites gets no files.
void WriteAtlases(const std::vector<AtlasSprite>& sprites, Output& output) {
    std::map<std::string, Atlas> atlases;
    for (const AtlasSprite& sprite : sprites)
        atlases[sprite.feature].Add(sprite);
    for (const auto& [feature, atlas] : atlases) {
        // An atlas comes from many sources, so the feature stands in the place where a file would
        // be named.
        output.Write(feature, fmt::format("Atlases/{}.sprites", feature), atlas.table, {feature});
        output.Write(feature, fmt::format("Atlases/{}.pixels", feature), atlas.pixels, {feature});
    }
}

} // namespace

void BuildPictures(Build& build) {
    const std::map<int, HsvShift> skins = ReadSkins(build);
    const SvgLibrary library(build.Take(".svg"), build.Take(".defs.svg"), build.problems);
    std::vector<Picture> pictures;
    for (const SvgFile& file : std::views::values(library.Pictures()))
        pictures.push_back({&file});
    build.ForEach(pictures, [&](Picture& picture) { Render(picture, skins, library, build); });

    // Comes before the copies are made, so that none are made for a sprite that is dropped here.
    std::vector<AtlasSprite> sprites = GatherSprites(pictures, build.problems);
    build.ForEach(sprites, [&](AtlasSprite& sprite) { sprite.MakeCopies(build.cache); });
    WriteAtlases(sprites, build.output);
}

} // namespace Content
