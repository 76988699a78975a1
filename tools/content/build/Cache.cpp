/*
 * Keeps each result in a file named after its recipe's digest and uses the file's write time as
 * the time of last use. Fetch renews that time, and DropUnused goes by it.
 */
#include "content/build/Cache.h"

#include "content/sources/Text.h"

#include <glib.h>

#include <chrono>
#include <memory>

namespace Content {
namespace {

using FileClock = std::filesystem::file_time_type::clock;

constexpr std::chrono::days kKeptUnused{14};

} // namespace

std::string Digest(std::string_view bytes) {
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    // GLib allocates the text, so g_free must release it.
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, data, bytes.size()), g_free);
    return digest.get();
}

std::filesystem::path Cache::UsualFolder() {
    return std::filesystem::path(g_get_user_cache_dir()) / "petalwick" / "content";
}

std::string Cache::Fetch(std::string_view recipe, const std::function<std::string()>& make) {
    const std::filesystem::path file = mFolder / (Digest(recipe) + ".kept");
    // An empty file counts as missing, so an empty result is made anew each time.
    if (std::optional<std::string> kept = ReadFile(file); kept && !kept->empty()) {
        std::error_code ignored;
        std::filesystem::last_write_time(file, FileClock::now(), ignored);
        return std::move(*kept);
    }
    std::string result = make();
    ++mMadeCount;
    try {
        WriteFile(file, result);
    } catch (const std::runtime_error&) {
        // Without a cache folder to write to, the build is slower and no less right.
    }
    return result;
}

void Cache::DropUnused() const {
    // A build that found everything in the cache skips the search through the folder.
    if (mMadeCount == 0)
        return;
    std::error_code error;
    // With the error code, a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(mFolder, error)) {
        const auto lastUse = entry.last_write_time(error);
        if (!error && entry.path().extension() == ".kept" && FileClock::now() - lastUse > kKeptUnused)
            std::filesystem::remove(entry, error);
    }
}

} // namespace Content
