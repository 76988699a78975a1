#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <memory>
#include <string_view>
#include <vector>

class Attributes;
struct Sprite;

// A number that each particle draws for itself: "2", or "1.5..3".
struct Chance {
    float low = 0;
    float high = 0;

    float Draw() const { return Random::Looks().Range(low, high); }
};

bool ParseValue(std::string_view text, Chance& chance);

// How a particle system behaves; docs/particles.md tells what each setting means.
struct ParticleSettings {
    enum class Shape { Point, Disc, Ring, Box };
    enum class Space { Local, World };

    struct Burst {
        float time = 0;
        int count = 0;
    };

    void Read(Attributes& in);

    // When particles are born.
    bool playsAtOnce = true;
    bool loops = false;
    float delay = 0;
    float duration = 1;
    float rate = 0;
    std::vector<Burst> bursts;
    int limit = 300;

    // Where, and how they set off.
    Shape shape = Shape::Point;
    Vec2 area{0};
    Space space = Space::Local;
    std::optional<Chance> direction;
    Chance speed;
    Chance lifetime{1, 1};

    // How they move.
    Vec2 gravity{0};
    float drag = 0;
    float sway = 0;
    Chance rotation;
    Chance spin;
    Chance flip;
    bool facesForward = false;

    // How they look.
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<Color> colors;
    Chance size{32, 32};
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;
    bool isAdditive = false;

private:
    void ReadBirths(Attributes& in);
    void ReadMotion(Attributes& in);
    void ReadLook(Attributes& in);
};
