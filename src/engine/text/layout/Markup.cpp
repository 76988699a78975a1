/*
 * Reads the source from front to back, trying a tag at each '<' and otherwise taking one code
 * point. Append writes the plain text and, in step with it, one Origin for each byte, so that a
 * byte position leads back to the source, the colour and the quad. Open colours form a stack whose
 * top colours what is appended.
 */
#include "engine/text/layout/Markup.h"

#include "engine/resources/Values.h"
#include "engine/text/Utf8.h"

#include <charconv>

namespace {

constexpr char32_t kObjectReplacement = 0xFFFC;
constexpr float kLargestQuadNumber = 10000;

// Beside the names that blueprints know.
constexpr std::pair<std::string_view, Color> kPlainColors[] = {
    {"red", {1, 0, 0}}, {"green", {0, 0.5f, 0}}, {"blue", {0, 0, 1}}, {"yellow", {1, 1, 0}}};

// Takes the prefix off the text, and what follows up to the ending; answers what stood between them.
std::optional<std::string_view> Take(std::string_view& text, std::string_view prefix, std::string_view ending) {
    // The ending stays on the text, where it can begin the next prefix. After "coin" is taken from
    // the name, the rest starts with " size=40".
    const std::size_t end = text.find(ending, prefix.size());
    if (!text.starts_with(prefix) || end == std::string_view::npos)
        return std::nullopt;
    const std::string_view value = text.substr(prefix.size(), end - prefix.size());
    text.remove_prefix(end);
    return value;
}

std::optional<Color> ReadColorTag(std::string_view tag) {
    const std::string_view value = Take(tag, "<color=", ">").value_or("");
    for (const auto& [name, color] : kPlainColors)
        if (value == name)
            return color;
    Color color;
    return ParseValue(value, color) ? std::optional(color) : std::nullopt;
}

std::optional<float> ReadQuadNumber(std::string_view text) {
    const bool isPercentage = text.ends_with('%');
    // Leaves out the percent sign, so "50%" is read as 50 and becomes 0.5 below.
    const char* end = text.data() + text.size() - isPercentage;
    float value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // Digits followed by anything else are refused, as in "40px". The range is tested in the
    // positive, so that a NaN fails it too.
    if (error != std::errc() || stop != end || !(value >= 0 && value <= kLargestQuadNumber))
        return std::nullopt;
    return isPercentage ? value / 100 : value;
}

// Each Take shortens the tag for the next, so the attributes must come in this order and only "
// />" may remain. The name runs up to " size=" and may hold spaces.
std::optional<InlineQuad> ReadQuadTag(std::string_view tag) {
    const std::string_view name = Take(tag, "<quad name=", " size=").value_or("");
    const std::string_view sizeText = Take(tag, " size=", " ").value_or("");
    const std::optional<float> size = ReadQuadNumber(sizeText);
    const std::optional<float> pivotY = ReadQuadNumber(Take(tag, " pivotY=", " ").value_or(""));
    const std::optional<float> width = ReadQuadNumber(Take(tag, " width=", " ").value_or(""));
    if (name.empty() || !size || !pivotY || !width || tag != " />")
        return std::nullopt;
    return InlineQuad{std::string(name), *size, sizeText.ends_with('%'), *pivotY, *width};
}

} // namespace

void Markup::Read(std::string_view source) {
    mPlain.clear();
    mOrigins.clear();
    mQuads.clear();
    mOpenColors.clear();
    // ReadTag moves the position only when it succeeds; otherwise the '<' is read as plain text.
    for (std::size_t position = 0; position < source.size();) {
        if (source[position] == '<' && ReadTag(source, position))
            continue;
        const std::size_t begin = position;
        const char32_t codePoint = Utf8::Next(source, position);
        Append(codePoint, {begin, position});
    }
}

std::vector<std::size_t> Markup::CharacterEnds() const {
    std::vector<std::size_t> ends = Utf8::CharacterEnds(mPlain);
    // The last byte of a character knows the source end of its last code point, marks included.
    for (std::size_t& end : ends)
        end = mOrigins[end - 1].sourceEnd;
    return ends;
}

bool Markup::ReadTag(std::string_view source, std::size_t& position) {
    // Stopping at a '<' as well keeps the candidate from reaching into a later tag: in
    // "<b<color=red>" it is "<b<".
    const std::size_t last = source.find_first_of("<>", position + 1);
    if (last == std::string_view::npos)
        return false;
    const std::string_view tag = source.substr(position, last + 1 - position);
    if (tag == "</color>" && !mOpenColors.empty()) {
        mOpenColors.pop_back();
    } else if (const std::optional<Color> color = ReadColorTag(tag)) {
        mOpenColors.push_back(*color);
    } else if (const std::optional<InlineQuad> quad = ReadQuadTag(tag)) {
        // The quad's index is the count before it is added, so this must come before the push.
        Append(kObjectReplacement, {.sourceBegin = position, .sourceEnd = last + 1, .quad = mQuads.size()});
        mQuads.push_back(*quad);
    } else {
        return false;
    }
    position = last + 1;
    return true;
}

// Every byte added gets the same origin: a quad's replacement character takes three bytes and so
// three origins.
void Markup::Append(char32_t codePoint, Origin origin) {
    if (!mOpenColors.empty())
        origin.color = mOpenColors.back();
    mPlain += Utf8::Encode(codePoint);
    mOrigins.resize(mPlain.size(), origin);
}
