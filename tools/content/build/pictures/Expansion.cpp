/*
 * Turns a picture into one SVG text that stands alone: the pictures that it names are drawn in
 * place as groups, and the shared styles and shapes that it uses are copied in. Copying an element
 * also notes the ids and classes that it gives and those that it uses. The constructor copies the
 * picture, then searches the shared files with these notes until nothing new turns up, and last
 * puts the finds in place. What is used but never given is left to ReportMissing.
 */
#include "content/build/pictures/Expansion.h"

#include "content/sources/Text.h"

#include <algorithm>
#include <ranges>
#include <sstream>

namespace Content {
namespace {

// These fill in what the picture's root does not say itself. Shapes inherit the stroke settings
// from there.
constexpr std::pair<const char*, const char*> kRootDefaults[] = {{"xmlns", "http://www.w3.org/2000/svg"},
                                                                 {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                                                                 {"stroke-width", "3.5"},
                                                                 {"stroke-linejoin", "round"},
                                                                 {"stroke-linecap", "round"}};

class Expansion {
public:
    Expansion(const SvgFile& picture, const SvgLibrary& library, const std::vector<std::string>& skin = {})
        : mLibrary(library), mShared(library.SharedWith(picture)), mOpenPictures{&picture}, mSkin(skin) {
        const pugi::xml_node root = CopyRoot(picture);
        // Copied shared shapes add their ids to mIds as well, so the picture's own are set aside
        // first. An id among them never brings in a shared shape.
        mOwnIds = mIds;
        // Ends because each round but the last adds a rule or a shape, and the shared files hold a
        // limited number.
        while (IncludeWhatIsNamed()) {
        }
        PlaceSharedParts(root);
    }

    // Each missing name is reported once, at the first place that used it, since emplace keeps the
    // earlier spot.
    void ReportMissing(Problems& problems) const {
        for (const auto& [id, spot] : mUsedIds) {
            if (!mIds.contains(id))
                problems.Add(spot.Where(), "nothing has the id \"{}\"", id);
        }
        for (const auto& [name, spot] : mUsedClasses) {
            if (!mClasses.contains(name))
                problems.Add(spot.Where(), "no style has the class \"{}\"", name);
        }
    }

    std::string Text() const {
        std::ostringstream text;
        mDocument.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return text.str();
    }

private:
    pugi::xml_node CopyRoot(const SvgFile& picture) {
        pugi::xml_node root = mDocument.append_child("svg");
        CopyAttributes({&picture, picture.Root()}, root);
        CopyChildren(picture, picture.Root(), root);
        // The frame is stretched over whole pixels, which may change its shape by a hair.
        for (const char* name : {"width", "height", "preserveAspectRatio"})
            root.remove_attribute(name);
        // By default a renderer keeps the shape of the picture, which would leave a thin clear
        // edge.
        root.append_attribute("preserveAspectRatio") = "none";
        for (const auto& [name, value] : kRootDefaults) {
            if (!root.attribute(name))
                root.append_attribute(name) = value;
        }
        return root;
    }

    // Takes over elements alone, so comments and loose text are dropped. The text of a style would
    // be lost as well, which is why CopyStyle writes it anew.
    void CopyChildren(const SvgFile& file, pugi::xml_node from, pugi::xml_node to) {
        for (const pugi::xml_node child : from.children()) {
            if (child.type() == pugi::node_element)
                CopyElement({&file, child}, to);
        }
    }

    pugi::xml_node CopyElement(const SvgSpot& from, pugi::xml_node parent) {
        const std::string_view name = from.node.name();
        if (name == "text" || name == "image")
            throw SourceError(from.Where(), "a picture is made of shapes and may not hold <{}>", name);
        pugi::xml_node copy = parent.append_child(from.node.name());
        CopyAttributes(from, copy);
        // Set before a picture element becomes a group, and the group keeps it.
        if (IsSkin(from.node))
            copy.append_attribute(kSkinMark) = "";
        if (name == "picture")
            DrawPictureInPlace(from, copy);
        else if (name == "style")
            CopyStyle(from, copy);
        else
            CopyChildren(*from.file, from.node, copy);
        return copy;
    }

    // A picture counts by its name and a use by its id, so href="#arm" matches "arm" in the skin.
    // With an empty skin nothing is marked.
    bool IsSkin(pugi::xml_node node) const {
        const std::string_view name = node.name();
        const std::string named = name == "picture" ? node.attribute("name").value()
                                  : name == "use"   ? std::string(node.attribute("href").value()).substr(1)
                                                    : "";
        return !named.empty() && std::ranges::find(mSkin, named) != mSkin.end();
    }

    void CopyAttributes(const SvgSpot& from, pugi::xml_node to) {
        for (const pugi::xml_attribute attribute : from.node.attributes()) {
            const std::string_view name = attribute.name();
            // The parser lets a doubled attribute through, so it is caught here, where the copy
            // already has one of that name.
            if (to.attribute(attribute.name()))
                throw SourceError(from.Where(), "bad XML: the attribute {} is given twice", name);
            // On the root, data- attributes are settings for the build and are not copied into the
            // text.
            if (!name.starts_with("data-")) {
                to.append_copy(attribute);
                NoteAttribute(name, attribute.value(), from);
            } else if (from.node != from.file->Root()) {
                throw SourceError(from.Where(), "{} means nothing here: data- attributes belong on the root", name);
            }
        }
    }

    void DrawPictureInPlace(const SvgSpot& from, pugi::xml_node group) {
        const SvgFile& other = mLibrary.PictureNamed(from.node.attribute("name").value(), from);
        // The set holds the pictures that are being copied at the moment. If A holds B and B holds
        // A, the second A is refused. Since each is erased when done, the same picture may still
        // be drawn twice side by side.
        if (!mOpenPictures.insert(&other).second)
            throw SourceError(from.Where(), "the picture \"{}\" would contain itself", other.Origin().Name());
        group.set_name("g");
        group.remove_attribute("name");
        BorrowSharedDefsOf(other);
        // Takes the children of the other root, whose own attributes and frame stay behind.
        CopyChildren(other, other.Root(), group);
        mOpenPictures.erase(&other);
    }

    // They come last, so they only fill in what this picture's own shared files lack.
    void BorrowSharedDefsOf(const SvgFile& other) {
        for (const SharedDefs* defs : mLibrary.SharedWith(other)) {
            if (std::ranges::find(mShared, defs) == mShared.end())
                mShared.push_back(defs);
        }
    }

    // The picture's own rules are all kept, whether used or not, and their classes count as given.
    void CopyStyle(const SvgSpot& from, pugi::xml_node to) {
        std::string css;
        for (const StyleRule& rule : ReadStyleRules(*from.file, from.node)) {
            css += rule.text;
            mClasses.insert(rule.classes.begin(), rule.classes.end());
            NoteUrls(rule.text, rule.spot);
        }
        to.text() = css.c_str();
    }

    void NoteAttribute(std::string_view name, std::string_view value, const SvgSpot& spot) {
        if (name == "id") {
            mIds.emplace(value);
        } else if (name == "class") {
            // class="leaf big" uses two classes.
            for (const std::string& word : Words(value))
                mUsedClasses.emplace(word, spot);
        } else if (name == "href" || name == "xlink:href") {
            if (!value.starts_with('#'))
                throw SourceError(spot.Where(), "a reference must be to an id, as in href=\"#leaf\"");
            mUsedIds.emplace(value.substr(1), spot);
        } else {
            // Other attributes may refer to an id too, as fill="url(#shade)" does.
            NoteUrls(value, spot);
        }
    }

    void NoteUrls(std::string_view text, const SvgSpot& spot) {
        constexpr std::string_view kUrl = "url(";
        for (size_t at = text.find(kUrl); at != text.npos; at = text.find(kUrl, at + 1)) {
            // Skips the hash, quotes and spaces, so url('#leaf') notes "leaf". When nothing
            // follows, the start is held to the end of the text, as substr throws beyond it.
            const size_t start = std::min(text.find_first_not_of("#'\" ", at + kUrl.size()), text.size());
            mUsedIds.emplace(text.substr(start, text.find_first_of(")'\" ", start) - start), spot);
        }
    }

    // Shapes name classes and rules name shapes, so this is repeated until it finds nothing new.
    bool IncludeWhatIsNamed() {
        // Neither container ever shrinks, so an equal sum means that neither has changed.
        const size_t countBefore = mRules.size() + mShapes.size();
        for (const SharedDefs* defs : mShared) {
            for (const StyleRule& rule : defs->rules)
                IncludeRuleIfUsed(rule);
        }
        // Copying a shape may add ids to this map during the loop, which leaves a std::map's
        // iterators valid. One that sorts before the current id is passed over here and found in
        // the next round.
        for (const std::string& id : std::views::keys(mUsedIds)) {
            if (!mOwnIds.contains(id))
                IncludeShape(id);
        }
        return mRules.size() + mShapes.size() != countBefore;
    }

    void IncludeRuleIfUsed(const StyleRule& rule) {
        const auto isUsed = [&](const std::string& name) { return mUsedClasses.contains(name); };
        // A general rule always comes in, another one as soon as any of its classes is used. The
        // insert fails for a rule that is already in, so its urls are noted once.
        if ((rule.isGeneral || std::ranges::any_of(rule.classes, isUsed)) && mRules.insert(&rule).second) {
            mClasses.insert(rule.classes.begin(), rule.classes.end());
            NoteUrls(rule.text, rule.spot);
        }
    }

    // Copies the shape from the first file in mShared that has the id. If none has it, the id
    // stays without a match and ReportMissing names it.
    void IncludeShape(const std::string& id) {
        const auto hasId = [&](const SharedDefs* defs) { return defs->shapeById.contains(id); };
        const auto nearest = std::ranges::find_if(mShared, hasId);
        if (nearest == mShared.end())
            return;
        const SharedDefs& defs = **nearest;
        const size_t shape = defs.shapeById.at(id);
        // Copying may borrow more shared files, but these are appended, so the index of this one
        // stays the same.
        const std::pair rank(nearest - mShared.begin(), shape);
        // Two ids may lead to the same shape, and later rounds ask again for those already found;
        // it is copied once. The copy waits beside the root until PlaceSharedParts moves it.
        if (!mShapes.contains(rank))
            mShapes[rank] = CopyElement({&defs.file, defs.shapes[shape]}, mDocument);
    }

    // Of two rules the later one wins, and of two elements with one id the earlier.
    void PlaceSharedParts(pugi::xml_node root) {
        // Goes through the files backwards, so that the rules of the first file come last and win.
        // The whole style is put before the picture's content, so the picture's own rules win over
        // it.
        std::string css;
        for (const SharedDefs* defs : mShared | std::views::reverse) {
            for (const StyleRule& rule : defs->rules) {
                if (mRules.contains(&rule))
                    css += rule.text;
            }
        }
        root.prepend_child("style").text() = css.c_str();
        // Appended after the picture's content, so that its own elements come first. The map's
        // order puts shapes from earlier files ahead of those from later ones.
        pugi::xml_node defs = root.append_child("defs");
        for (const pugi::xml_node shape : std::views::values(mShapes))
            defs.append_move(shape);
    }

    const SvgLibrary& mLibrary;
    // In order of preference; borrowed files are added at the end.
    std::vector<const SharedDefs*> mShared;
    std::set<const SvgFile*> mOpenPictures;
    std::vector<std::string> mSkin;
    pugi::xml_document mDocument;

    // Ids and classes that copied parts give, against which the used ones below are checked.
    std::set<std::string> mIds;
    std::set<std::string> mOwnIds;
    std::set<std::string> mClasses;
    std::map<std::string, SvgSpot> mUsedIds;
    std::map<std::string, SvgSpot> mUsedClasses;

    // Rules are told apart by their address in the library, so two files with the same text count
    // as two rules.
    std::set<const StyleRule*> mRules;
    // Copies of the shared shapes, by the rank of their file and their place in it.
    std::map<std::pair<ptrdiff_t, size_t>, pugi::xml_node> mShapes;
};

} // namespace

std::string Expand(const SvgFile& picture, const SvgLibrary& library, Problems& problems) {
    const Expansion expansion(picture, library);
    expansion.ReportMissing(problems);
    return expansion.Text();
}

// Differs from Expand in the marks alone, which tell the skin's elements apart from the rest of
// the text.
std::string ExpandMarkingSkin(const SvgFile& picture, const SvgLibrary& library, Problems& problems,
                              const std::vector<std::string>& skin) {
    const Expansion expansion(picture, library, skin);
    expansion.ReportMissing(problems);
    return expansion.Text();
}

} // namespace Content
