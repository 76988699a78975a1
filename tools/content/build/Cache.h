#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Content {

// A short name for these bytes that no other bytes have.
std::string Digest(std::string_view bytes);

// Keeps the results of slow work under the digest of all that went into them. Every build folder and checkout shares
// it, also at the same time, and it may be deleted whenever one likes.
class Cache {
public:
    // petalwick/content in the user's cache folder.
    static std::filesystem::path UsualFolder();

    explicit Cache(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    // The result kept for this recipe, which is made first if there is none. The recipe must hold everything that the
    // result depends on, a version of the code that makes it included.
    std::string Fetch(std::string_view recipe, const std::function<std::string()>& make);

    int MadeCount() const { return mMadeCount; }
    // Removes what no build has asked for in a long time.
    void DropUnused() const;

private:
    std::filesystem::path mFolder;
    std::atomic<int> mMadeCount = 0;
};

} // namespace Content
