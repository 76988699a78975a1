#pragma once

#include <cstdint>
#include <span>

class Voice;

// The one channel of the device's mixer that the engine plays on. It adds up its voices itself, with room above full
// scale, and a limiter then brings the sum under it: the device's mixer would cut off each sample that goes over, and
// six effects that start in one frame are loud enough for that. It also holds every voice still while the game is
// paused. Private to this folder.
class MixBus {
public:
    // A voice is heard from the next samples that the device asks for until it is taken off again, or until the device
    // closes. These run on the game's thread.
    static void Add(Voice& voice);
    static void Remove(Voice& voice);

    // A paused bus plays silence, and each voice goes on from where it was once the bus is resumed.
    static void SetPaused(bool isPaused);

    // The sum of the voices, limited, for as many samples as there are. On the mixer's thread, and for tests.
    static void Mix(std::span<std::int16_t> samples);
};
