#pragma once

#include "adventure/EventProps.h"
#include "engine/render/graphics/Image.h"
#include "engine/text/Text.h"

// A sprite of the Game atlas, at its own size.
void ShowIcon(std::string_view sprite, Image& icon);
// The count is shown only when there is more than one.
void ShowPrize(const AdventurePrize& prize, Image& icon, Text& count);
