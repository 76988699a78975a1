#include "framework/widgets/LogViewer.h"

#include "engine/text/Utf8.h"

#include <fmt/format.h>

namespace GameFramework {

namespace {

constexpr std::size_t kMostLines = 14;
constexpr std::size_t kLongestLine = 110;

const char* ColorOf(LogLevel level) {
    return level == LogLevel::Info ? "cream" : level == LogLevel::Warning ? "sun" : "rose";
}

} // namespace

void LogViewer::OnMessage(LogLevel level, std::string_view text) {
    const std::string_view line = Utf8::FirstCharacters(text.substr(0, text.find('\n')), kLongestLine);
    mLines.push_back(fmt::format("<color={}>{}</color>", ColorOf(level), line));
    if (mLines.size() > kMostLines)
        mLines.pop_front();
    mHasNews = true;
}

// A message may come in the middle of drawing this very text, so it is shown later.
void LogViewer::LateTick() {
    if (std::exchange(mHasNews, false))
        ccLines_Text->SetText(fmt::format("{}", fmt::join(mLines, "\n")));
}

} // namespace GameFramework
