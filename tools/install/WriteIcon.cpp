// Cuts the game's icon out of the built content, for the desktop's menus: write_icon CONTENT_FOLDER FILE

#include "engine/render/pictures/Png.h"
#include "engine/render/pictures/Texture.h"
#include "engine/resources/Resources.h"

#include <cstdlib>

int main(int count, char** words) {
    if (count != 3)
        return EXIT_FAILURE;
    Resources::Mount(words[1]);
    const auto icon = Resources::Load<Texture>("app_icon");
    return icon && Png::Write(icon->Pixels(), words[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
