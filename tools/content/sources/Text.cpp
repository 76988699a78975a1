/*
 * Reads and writes whole files and cuts text into pieces. A read that fails gives an empty
 * optional, while a write that fails throws. The pieces are copies, so they outlive the text they
 * were cut from.
 */
#include "content/sources/Text.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace Content {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The thread's id keeps two threads that write the same file out of each other's draft. The
    // draft lies beside its target, so the rename can replace the old file in one step.
    const std::string draft = fmt::format("{}.{}.draft", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the stream, so the check below also sees a write that fails only then.
    stream.close();
    if (!stream)
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    std::filesystem::rename(draft, file);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The <= lets a separator at the very end yield a last empty piece: "a,b," gives "a", "b" and
    // "", and empty text gives one empty piece.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    constexpr std::string_view kGaps = " \t\r\n,";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(kGaps); start != text.npos;) {
        const size_t end = text.find_first_of(kGaps, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kGaps, end);
    }
    return words;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

int LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

} // namespace Content
