#pragma once

// Small images that wander and turn, for the benchmarks that need many nodes and no game.

#include "engine/render/pictures/Bitmap.h"
#include "engine/scene/Node.h"

// A rose dot that fades towards its rim.
Bitmap MakeDot(int size);
// A node below which a unit is a pixel, counted from the window's lower left corner.
Ref<Node> MakePixelCanvas();
std::vector<Ref<Node>> MakeImages(Ref<Node> parent, const Bitmap& picture, int count);

Vec2 PlaceOfDot(int dot, int frame);
float RadiansOfDot(int dot, int frame);
void MoveDots(const std::vector<Ref<Node>>& dots, int frame);
