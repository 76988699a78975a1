#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

// One built file of the game's content.
struct ResourceFile {
    std::string path;     // "UI/Blueprints/tips"
    std::string location; // where it lies on the disk
    std::string source;   // "content/hub/UI/Blueprints/tips.xml", for messages

    // Throws a Failure when the file cannot be read.
    std::string ReadAll() const;
};

// Loads content by path and shares it among its users. Paths ignore letter case and leave out the feature's folder and
// the extension. A resource class names its extension and knows how to load itself, throwing a Failure if it cannot:
//
//     static constexpr std::string_view kExtension = ".xml";
//     static std::shared_ptr<Blueprint> Load(const ResourceFile& file);
class Resources {
public:
    // Adds a folder of built content, which holds one folder a feature. A later folder's files win.
    static void Mount(const std::string& folder);

    // A missing or broken resource is a logged error, and the answer is null.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        if (!Exists<T>(path))
            LogMissing(path, T::kExtension);
        return Find<T>(path);
    }

    // The same, but a missing resource is no error.
    template <class T>
    static std::shared_ptr<T> Find(std::string_view path) {
        const Loader load = [](const ResourceFile& file) -> std::shared_ptr<void> { return T::Load(file); };
        return std::static_pointer_cast<T>(Share(path, T::kExtension, typeid(T), load));
    }

    template <class T>
    static bool Exists(std::string_view path) {
        return Locate(path, T::kExtension).has_value();
    }

    static std::optional<ResourceFile> Locate(std::string_view path, std::string_view extension);
    // Every file with that extension, ordered by path.
    static std::vector<ResourceFile> All(std::string_view extension);

    // Forgets every resource that nobody else holds.
    static void ReleaseUnused();
    static std::size_t LoadedCount();
    // Changes whenever a folder is mounted or all are forgotten, so that indexes built from the files can follow.
    static int Revision();
    static void UnmountAll();

private:
    using Loader = std::shared_ptr<void> (*)(const ResourceFile&);

    static std::shared_ptr<void> Share(std::string_view path, std::string_view extension, std::type_index type,
                                       Loader load);
    static void LogMissing(std::string_view path, std::string_view extension);
};

// A resource that is nothing but its text.
struct TextResource {
    static constexpr std::string_view kExtension = ".txt";
    static std::shared_ptr<TextResource> Load(const ResourceFile& file);

    std::string text;
};
