#pragma once

#include "engine/render/pictures/Texture.h"

#include <string>

// The edges of a nine-slice frame that keep their size when it is stretched.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Borders&) const = default;
};

// One picture of the game: a frame, of which only the part that holds something is kept. Lengths are canvas units from
// the frame's lower left corner.
struct Sprite {
    static constexpr std::string_view kExtension = ".svg";

    std::string name;
    std::shared_ptr<Texture> texture;
    Vec2 size{0};
    Vec2 pivot{0};
    // The part of the frame that is drawn, and where that lies on the texture.
    Rect drawn;
    Rect uv;
    Borders borders;
    bool isOpaque = false;
    // Where, in the frame, it hides whatever lies beneath it, whichever copy is drawn; empty when nowhere.
    Rect opaque;

    bool IsSliced() const { return borders != Borders{}; }
    // Where the drawn part goes when the frame is stretched over an area.
    Rect DrawnIn(const Rect& area) const { return {area.PointAt(drawn.min / size), area.PointAt(drawn.max / size)}; }

    // An unknown name is a logged error and answers none.
    static std::shared_ptr<Sprite> Named(std::string_view name);
    static bool Exists(std::string_view name);

    // The whole of a picture, at its native size.
    static std::shared_ptr<Sprite> From(std::shared_ptr<Texture> texture, std::string name = {});
    static std::shared_ptr<Sprite> From(Bitmap bitmap, std::string name = {});
};

// A sprite is loaded by its path, or by its name alone.
template <>
bool Resources::Exists<Sprite>(std::string_view path);
template <>
std::shared_ptr<Sprite> Resources::Find<Sprite>(std::string_view path);
