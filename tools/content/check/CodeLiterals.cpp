/*
 * Finds the string literals in C++ code without parsing it. Tokenize cuts the text into tokens and
 * notes the lines that opt out, and FindLiterals then judges each string by the one or two tokens
 * before it and the one after. Tokens are views into the code, so it must outlive them, while the
 * results hold copies.
 */
#include "content/check/CodeLiterals.h"

#include <algorithm>
#include <map>
#include <set>

namespace Content {
namespace {

// A word, a string literal with its quotes, or one other character.
struct Token {
    std::string_view text;
    int line = 0;

    bool IsString() const { return text.size() > 1 && text.starts_with('"'); }
};

bool IsWordLetter(unsigned char letter) {
    return std::isalnum(letter) || letter == '_';
}

std::size_t LengthThrough(std::string_view code, std::string_view end) {
    const std::size_t at = code.find(end);
    return at == code.npos ? code.size() : at + end.size();
}

// Steps over a backslash together with the character after it, so an escaped quote does not end
// the literal. It also stops at a line's end, so a lone quote cannot swallow the lines below. The
// min is needed because a backslash at the very end moves past the code.
std::size_t QuotedLength(std::string_view code) {
    std::size_t at = 1;
    while (at < code.size() && code[at] != code[0] && code[at] != '\n')
        at += code[at] == '\\' ? 2 : 1;
    return std::min(at + 1, code.size());
}

// Expects code that is not empty, and answers at least 1, without which Tokenize would never end.
// Comments and raw strings are tested before plain quotes, so that quotes inside them open no
// literal.
std::size_t TokenLength(std::string_view code) {
    if (code.starts_with("//") || code.starts_with("#include"))
        return LengthThrough(code, "\n");
    if (code.starts_with("/*"))
        return LengthThrough(code, "*/");
    if (code.starts_with("R\"("))
        return LengthThrough(code, ")\"");
    if (code[0] == '"' || code[0] == '\'')
        return QuotedLength(code);
    // An apostrophe inside a number separates its digits.
    const bool isNumber = std::isdigit(static_cast<unsigned char>(code[0]));
    // Thus 1'000 is one token, and its apostrophe does not open a character literal.
    const auto belongs = [&](char letter) { return IsWordLetter(letter) || (isNumber && letter == '\''); };
    return std::max<std::size_t>(1, std::ranges::find_if_not(code, belongs) - code.begin());
}

std::vector<Token> Tokenize(std::string_view code, std::set<int>& uncheckedLines) {
    std::vector<Token> tokens;
    for (int line = 1; !code.empty();) {
        const std::string_view text = code.substr(0, TokenLength(code));
        if (text.starts_with("// unchecked:"))
            uncheckedLines.insert(line);
        if (!std::isspace(static_cast<unsigned char>(text[0])) && !text.starts_with("//") && !text.starts_with("/*"))
            tokens.push_back({text, line});
        // Counted after the token is stored, so a token that spans lines bears the line on which
        // it begins.
        line += static_cast<int>(std::ranges::count(text, '\n'));
        code.remove_prefix(text.size());
    }
    return tokens;
}

} // namespace

std::vector<CodeLiteral> FindLiterals(std::string_view code) {
    std::set<int> uncheckedLines;
    const std::vector<Token> tokens = Tokenize(code, uncheckedLines);
    // Out of range gives empty text. That covers index - 1 at the first token too, where the
    // unsigned subtraction wraps to a huge number.
    const auto textAt = [&](std::size_t index) { return index < tokens.size() ? tokens[index].text : ""; };

    std::vector<CodeLiteral> literals;
    std::map<std::string_view, std::string_view> constants;
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        const Token& token = tokens[index];
        const std::string_view before = textAt(index - 1);
        // After kName = "Coins", the call Find(kName) yields the text "Coins" with the user Find.
        // Only a use straight after a bracket counts, and only below the line that sets the
        // constant.
        const bool isConstantUse = before == "(" && constants.contains(token.text);
        if ((!token.IsString() && !isConstantUse) || uncheckedLines.contains(token.line))
            continue;
        const std::string_view text =
            isConstantUse ? constants[token.text] : token.text.substr(1, token.text.size() - 2);
        const std::string_view user = before == "(" || before == "=" ? textAt(index - 2) : "";
        const bool isPiece = before == "+" || textAt(index + 1) == "+";
        // A joined literal is only part of the value, so it is not kept as the constant's text. A
        // literal on an unchecked line never gets this far, so later uses of its constant are not
        // listed either.
        if (before == "=" && user.starts_with('k') && !isPiece)
            constants[user] = text;
        literals.push_back({std::string(text), token.line, std::string(user), isPiece});
    }
    return literals;
}

} // namespace Content
