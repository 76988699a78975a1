/*
 * Turns the attributes of a particle system into settings, group by group, and then checks the
 * values that the simulation divides by. Births are read first, and within them the duration comes
 * before the bursts that are measured against it.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/render/pictures/Sprite.h"
#include "engine/resources/Attributes.h"

bool ParseValue(std::string_view text, Chance& chance) {
    const std::vector<std::string> ends = Split(text, "..", EmptyParts::Keep);
    // A single number is both front and back, so "2" gives 2 to 2. "3..1" and "1..2..3" are
    // refused; the chance may have been partly written by then.
    return ends.size() <= 2 && ParseValue(ends.front(), chance.low) && ParseValue(ends.back(), chance.high) &&
           chance.low <= chance.high;
}

void ParticleSettings::Read(Attributes& in) {
    ReadBirths(in);
    ReadMotion(in);
    ReadLook(in);
    // The lower end is enough, since a range never parses with its ends swapped.
    if (duration <= 0 || lifetime.low <= 0) {
        in.Report("the duration and the life must be above zero");
        *this = {};
    }
}

void ParticleSettings::ReadBirths(Attributes& in) {
    in.Read("play", playsAtOnce);
    in.Read("loop", loops);
    in.Read("delay", delay);
    in.Read("duration", duration);
    in.Read("rate", rate);
    in.Read("limit", limit);
    // The short form: an attribute with just a count, which bursts at time 0. Child elements of
    // the same name carry their own time.
    if (int count = 0; in.Read("burst", count))
        bursts.push_back({0, count});
    in.ReadChildren("burst", [this](Attributes& child) {
        Burst& burst = bursts.emplace_back();
        child.Require("at", burst.time);
        child.Require("count", burst.count);
        // With a duration of 2, a burst at 1.9 is accepted and one at 2 is not: births stop just
        // short of the duration.
        if (burst.time < 0 || burst.time >= duration)
            child.Report("a burst must lie within the duration");
    });
}

void ParticleSettings::ReadMotion(Attributes& in) {
    in.Read("shape", shape, {"point", "disc", "ring", "box"});
    in.Read("area", area);
    in.Read("space", space, {"local", "world"});
    // Left out, it stays empty, and each particle flies outwards in a random direction of its own.
    in.Read("direction", direction);
    in.Read("speed", speed);
    in.Read("life", lifetime);

    in.Read("gravity", gravity);
    in.Read("drag", drag);
    in.Read("sway", sway);
    in.Read("rotation", rotation);
    in.Read("spin", spin);
    in.Read("flip", flip);
    in.Read("faceForward", facesForward);
}

void ParticleSettings::ReadLook(Attributes& in) {
    in.Require("sprites", sprites);
    in.Read("colors", colors);
    in.Read("size", size);
    // A curve that is left out stays empty and changes nothing.
    in.Read("sizeOverLife", sizeOverLife);
    in.Read("alphaOverLife", alphaOverLife);
    in.Read("colorOverLife", colorOverLife);
    in.Read("additive", isAdditive);
}
