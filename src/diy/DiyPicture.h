#pragma once

#include "data/tables/DiyTables.h"

class Texture;

// The file of a finished dress. There is one for each template, and the heroine wears it from there.
class DiyPicture {
public:
    // None when the template has not been painted yet, or its file is damaged.
    static std::shared_ptr<Texture> Load(const DiyTemplate& diyTemplate);
    // When this fails, the earlier picture is still there.
    [[nodiscard]] static bool Save(const DiyTemplate& diyTemplate, Texture& picture);
};
