/*
 * Splits the text of a style element into rules at the braces and collects the class names in
 * front of each. It knows no more CSS than that, so a nested block such as @media is refused as
 * mismatched braces.
 */
#include "content/build/pictures/StyleRule.h"

#include "content/sources/Text.h"

#include <algorithm>

namespace Content {
namespace {

// Blanks take their place, so that offsets still tell the line.
std::string WithoutComments(std::string css) {
    constexpr std::string_view kClose = "*/";
    for (size_t start = css.find("/*"); start != css.npos; start = css.find("/*", start)) {
        const size_t close = css.find(kClose, start + 2);
        // A comment that is never closed runs to the end of the text.
        const size_t length = (close == css.npos ? css.size() : close + kClose.size()) - start;
        css.replace(start, length, length, ' ');
    }
    return css;
}

void ReadSelector(const std::string& selector, StyleRule& rule) {
    const std::vector<std::string> pieces = Split(selector, '.');
    rule.isGeneral |= pieces.size() == 1;
    // Piece 0 stands before the first dot and is no class. From "g.hat:hover > path.bow" the
    // pieces "hat:hover > path" and "bow" give hat and bow.
    for (size_t index = 1; index < pieces.size(); ++index)
        rule.classes.push_back(pieces[index].substr(0, pieces[index].find_first_of(" \t\n>+~:[#)")));
}

} // namespace

std::vector<StyleRule> ReadStyleRules(const SvgFile& file, pugi::xml_node style) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<StyleRule> rules;
    for (const pugi::xml_node text : style.children()) {
        const std::string css = WithoutComments(text.value());
        for (size_t start = css.find_first_not_of(kBlanks); start != css.npos;) {
            const size_t open = css.find('{', start);
            const size_t close = css.find('}', start);
            // A missing open brace is npos, which is above any close, so it fails here too.
            if (close == css.npos || open > close || css.find('{', open + 1) < close)
                throw SourceError(file.PlaceOf(text, start), "the braces of this style rule do not match");
            StyleRule rule{{&file, text, start}, css.substr(start, close + 1 - start)};
            for (const std::string& selector : Split(css.substr(start, open - start), ','))
                ReadSelector(selector, rule);
            rules.push_back(std::move(rule));
            start = css.find_first_not_of(kBlanks, close + 1);
        }
    }
    return rules;
}

} // namespace Content
