#pragma once

#include "engine/core/Strings.h"
#include "engine/render/pictures/Sprite.h"
#include "engine/render/pictures/StoredPicture.h"

#include <deque>

// Where the content build has put each picture, as its .sprites tables tell. It follows the mounted folders.
class SpriteIndex {
public:
    struct Entry {
        // In lower case.
        std::string path;
        std::shared_ptr<const StoredPicture> picture;
        // All but the texture.
        Sprite outline;

        // All users share one, for as long as there are any.
        std::weak_ptr<Sprite> sprite;
        std::weak_ptr<Texture> frame;
    };

    static SpriteIndex& Current();

    // Null when there is none.
    Entry* Find(std::string_view pathOrName);
    bool HasAnyBelow(std::string_view folder) const;

private:
    void ReadTable(const ResourceFile& file);

    std::deque<Entry> mEntries;
    StringMap<Entry*> mByPathOrName;
    int mRevision = -1;
};
