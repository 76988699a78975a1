#pragma once

#include "engine/scene/Node.h"
#include "playtest/Player.h"

// Takes so many pictures, the first now and the last after so many seconds, and lays them side by side. With a subject
// they are cut down to the part of the window that it and the nodes below it covered in that time.
Bitmap FilmStrip(Player& player, int pictureCount, double seconds, Ref<Node> subject);
