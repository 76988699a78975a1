#pragma once

// The key-frame data that animators and skeletons share.

#include "engine/animation/clips/Keys.h"
#include "engine/resources/Element.h"

class Attributes;
class Node;
struct Sprite;

// Offset and rotation are added to what the target has at rest and scale multiplies it; the others replace it.
enum class Property { Position, Offset, Rotation, Scale, Color, Alpha, Picture, Active };

// One property of one node or bone.
struct Channel {
    // The Picture value that stands for the target's own picture. Any other is an index into Channels::pictures.
    static constexpr float kOwnPicture = -1;

    std::string target;
    Property property = Property::Position;

    bool Jumps() const { return property == Property::Picture || property == Property::Active; }
    bool operator==(const Channel&) const = default;
};

// All that the clips of one animator or skeleton move and show.
struct Channels {
    std::vector<Channel> list;
    std::vector<std::shared_ptr<Sprite>> pictures;
};

// A stretch of movement, with the messages that it sends on the way.
struct Clip {
    // What a <key> calls its target and its picture.
    struct Wording {
        std::string_view target;
        std::string_view picture;
    };

    struct Track {
        std::size_t channel = 0;
        Keys keys;
        float delay = 0;
        Origin origin;
    };

    struct Event {
        float time = 0;
        std::string call;
        std::string argument;
        Origin origin;
    };

    // Reads the name, length, ease, keys and events, and enters what they move into the channels.
    static Clip Read(Attributes& in, const Wording& wording, Channels& channels);

    // Reports each event that no behaviour of the node answers.
    void CheckEvents(const Node& node) const;

    std::string name;
    float length = 0;
    std::vector<Track> tracks;
    // In the order of their times.
    std::vector<Event> events;
};
