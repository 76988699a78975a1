/*
 * Parses the SVG sources and answers which picture has a name and which shared files reach a
 * picture. Each shared file is flattened into style rules and shapes, with its defs elements
 * opened up, and an id inside a shape leads back to that whole shape.
 */
#include "content/build/pictures/SvgLibrary.h"

#include <algorithm>

namespace Content {

SharedDefs::SharedDefs(const Source& source) : file(source) {
    Gather(file.Root());
}

void SharedDefs::Gather(pugi::xml_node parent) {
    for (const pugi::xml_node element : parent.children()) {
        const std::string_view name = element.name();
        if (name == "defs") {
            Gather(element);
        } else if (name == "style") {
            std::ranges::move(ReadStyleRules(file, element), std::back_inserter(rules));
        } else {
            // Must come before push_back, while shapes.size() is still the index that this element
            // will get.
            NoteIds(element);
            shapes.push_back(element);
        }
    }
}

void SharedDefs::NoteIds(pugi::xml_node element) {
    // emplace keeps the first shape when an id occurs twice.
    if (const pugi::xml_attribute id = element.attribute("id"))
        shapeById.emplace(id.value(), shapes.size());
    for (const pugi::xml_node child : element.children())
        NoteIds(child);
}

SvgLibrary::SvgLibrary(const std::vector<Source>& pictures, const std::vector<Source>& sharedDefs, Problems& problems) {
    // The rules point at the file inside their SharedDefs, which a deque leaves in place as more
    // are added at its end.
    for (const Source& source : sharedDefs)
        problems.Attempt([&] { mSharedDefs.emplace_back(source); });
    for (const Source& source : pictures) {
        problems.Attempt([&] {
            // try_emplace parses the source only if the name is new; when parsing throws, the name
            // stays free.
            if (const auto [first, isNew] = mPictures.try_emplace(source.Name(), source); !isNew) {
                throw SourceError(source.At(), "the sprite name \"{}\" is also that of {}", source.Name(),
                                  first->second.Origin().file.string());
            }
        });
    }
}

const SvgFile& SvgLibrary::PictureNamed(const std::string& name, const SvgSpot& namedAt) const {
    const auto found = mPictures.find(name);
    if (found == mPictures.end())
        throw SourceError(namedAt.Where(), "there is no picture \"{}\"", name);
    return found->second;
}

std::vector<const SharedDefs*> SvgLibrary::SharedWith(const SvgFile& picture) const {
    // The slash keeps art/cat from matching art/cats/tail.svg.
    const auto folderOf = [](const SharedDefs& defs) { return defs.file.Origin().file.parent_path().string() + '/'; };
    std::vector<const SharedDefs*> shared;
    for (const SharedDefs& defs : mSharedDefs) {
        if (picture.Origin().file.native().starts_with(folderOf(defs)))
            shared.push_back(&defs);
    }
    // All these folders lead to the same picture, so the longest path is the deepest folder; files
    // of one folder keep their order.
    std::ranges::stable_sort(shared, std::greater(), [&](const SharedDefs* defs) { return folderOf(*defs).size(); });
    return shared;
}

} // namespace Content
