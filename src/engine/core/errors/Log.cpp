#include "engine/core/errors/Log.h"

#include "engine/core/errors/Failure.h"

#include <cstdio>
#include <mutex>

namespace {

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Failure: return "failure: ";
    }
    return "";
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // The start reads the disk on a second thread. A listener that logs comes back here on the same thread.
    static std::recursive_mutex writing;
    const std::scoped_lock lock(writing);
    if (isPrinted && level >= printedFrom)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());

    static bool isTellingListeners = false;
    if (std::exchange(isTellingListeners, true))
        return;
    Guarded([&] { onMessage(level, text); });
    isTellingListeners = false;
}
