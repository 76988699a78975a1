/*
 * Turns the "--size" text into a checked size and the outcome of parsing into an exit status, with
 * bad sizes travelling as CLI11 errors to ParseCommandLine.
 */
#include "engine/platform/CommandLine.h"

#include <fmt/core.h>

#include <sstream>

namespace {

constexpr int kWrongUsageStatus = 2;
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

IVec2 ReadSize(const std::string& text) {
    IVec2 size{0};
    char times = 0;
    std::istringstream stream(text);
    // The end must be reached while reading the second number, so "720x1280px" is refused.
    const bool isSize = (stream >> size.x >> times >> size.y) && times == 'x' && stream.eof();
    if (!isSize || glm::clamp(size, kShortestSide, kLongestSide) != size)
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a size like 720x1280, with sides from {} to {}",
                                                         text, kShortestSide, kLongestSide));
    return size;
}

} // namespace

CLI::Option* AddSizeOption(CLI::App& commandLine, std::optional<IVec2>& size) {
    // Holds a reference, so the caller's size must outlive the parsing.
    const auto read = [&size](const std::string& text) { size = ReadSize(text); };
    return commandLine.add_option_function<std::string>("--size", read, "The window's size")->type_name("WxH");
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int count, char** words) {
    try {
        commandLine.parse(count, words);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the help or the error in exit and gives 0 for help; its other codes all
        // become 2.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : kWrongUsageStatus;
    }
}
