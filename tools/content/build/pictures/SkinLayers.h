#pragma once

#include "content/build/pictures/Drawing.h"

namespace Content {

// A picture whose skin is drawn in another of her skins: the picture is cut, back to front, into what lies behind her
// first piece of skin, that piece, what lies between it and the next, and so on, and each piece of skin is shifted by
// itself, as the doll's skin material shifts each of her skin images before they are laid over the rest.
Drawing InSkin(const std::string& markedSvg, const HsvShift& shift, const Box& frame, const Place& place);

} // namespace Content
