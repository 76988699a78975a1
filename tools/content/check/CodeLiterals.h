#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Content {

// A string literal in C++ code, or a use of a constant that the same file sets to one.
struct CodeLiteral {
    std::string text;
    int line = 0;
    // The function whose first argument it is, or the variable that it is assigned to. Empty for neither.
    std::string user;
    // It is joined with something else, so the whole name is not known.
    bool isPiece = false;
};

// Comments, #include lines and lines that end in a comment "// unchecked: <the reason>" are left out.
std::vector<CodeLiteral> FindLiterals(std::string_view code);

} // namespace Content
