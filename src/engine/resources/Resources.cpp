/*
 * Lists the files of mounted content folders and loads them on demand into a shared cache. Mount
 * fills sFiles, and Share turns an entry of it into a resource, which stays in sLoaded until
 * ReleaseUnused or UnmountAll lets it go. No file's content is read before a resource is asked
 * for.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Strings.h"
#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::map<std::string, ResourceFile> sFiles;
std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> sLoaded;
int sRevision = 0;

// The path alone is lowered: "UI/Tips" with ".xml" gives "ui/tips.xml". The extension has to match
// in its letter case too.
std::string KeyOf(std::string_view path, std::string_view extension) {
    return ToLowerAscii(path) += extension;
}

void AddFeature(const fs::path& feature) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(feature)) {
        if (!entry.is_regular_file())
            continue;
        // For "hub/UI/tips.xml" in the feature "hub" this is "UI/tips.xml", so the feature's name
        // appears in the source for messages but not in the path or the key.
        const fs::path below = entry.path().lexically_relative(feature);
        const std::string path = fs::path(below).replace_extension().generic_string();
        const std::string source = ("content" / feature.filename() / below).generic_string();
        sFiles[KeyOf(path, below.extension().string())] = {path, entry.path().string(), source};
    }
}

} // namespace

std::string ResourceFile::ReadAll() const {
    const std::ifstream file(location, std::ios::binary);
    if (!file)
        throw Failure("{}: cannot be read", source);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void Resources::Mount(const std::string& folder) {
    std::error_code error;
    for (const fs::directory_entry& feature : fs::directory_iterator(folder, error))
        if (feature.is_directory())
            AddFeature(feature.path());
    if (error)
        Log::Error("The content folder {} cannot be read: {}", folder, error.message());
    ++sRevision;
}

std::optional<ResourceFile> Resources::Locate(std::string_view path, std::string_view extension) {
    const auto found = sFiles.find(KeyOf(path, extension));
    return found == sFiles.end() ? std::nullopt : std::optional(found->second);
}

std::vector<ResourceFile> Resources::All(std::string_view extension) {
    std::vector<ResourceFile> files;
    for (const auto& [key, file] : sFiles)
        if (key.ends_with(extension))
            files.push_back(file);
    return files;
}

std::shared_ptr<void> Resources::Share(std::string_view path, std::string_view extension, std::type_index type,
                                       Loader load) {
    // The type belongs to the key because several classes may read the same file: Blueprint and
    // BlueprintSource both load ".xml".
    const std::pair key(KeyOf(path, extension), type);
    if (const auto loaded = sLoaded.find(key); loaded != sLoaded.end())
        return loaded->second;
    const auto file = sFiles.find(key.first);
    if (file == sFiles.end())
        return nullptr;
    try {
        // The right side runs first, so a loader that throws leaves no entry behind and the next
        // request tries again. The loader may ask for other resources meanwhile.
        return sLoaded[key] = load(file->second);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return nullptr;
    }
}

void Resources::LogMissing(std::string_view path, std::string_view extension) {
    Log::Error("The resource \"{}\" ({}) is missing", path, extension);
}

// A count of 1 is the cache's own hold. A null entry counts 0 and goes as well.
void Resources::ReleaseUnused() {
    // Letting go of one resource may leave another unused.
    while (std::erase_if(sLoaded, [](const auto& entry) { return entry.second.use_count() <= 1; }) != 0) {
    }
}

std::size_t Resources::LoadedCount() {
    return sLoaded.size();
}

int Resources::Revision() {
    return sRevision;
}

void Resources::UnmountAll() {
    // Users keep what they hold, but a later request for the same path loads a new object.
    sLoaded.clear();
    sFiles.clear();
    ++sRevision;
}

std::shared_ptr<TextResource> TextResource::Load(const ResourceFile& file) {
    return std::make_shared<TextResource>(TextResource{file.ReadAll()});
}
