#pragma once

#include "engine/scene/Node.h"

// Finds what lies under a screen point. A node is hit within the rectangle of a touchable graphic, where no mask hides
// it, if its raycasters and canvas groups let the pointer through.
class HitTest {
public:
    // A node that answers the pointer, and a screen point at which a touch reaches it.
    struct Target {
        Ref<Node> node;
        Vec2 point;
    };

    // Front to back.
    static std::vector<Ref<Node>> All(Vec2 point);
    static Ref<Node> Front(Vec2 point);

    // A touch at this point would hit the node or one below it.
    static bool Reaches(Vec2 point, const Node& node);
    // Such a point, if there is one: the node's centre where that will do.
    static std::optional<Vec2> PointReaching(const Node& node);
    // Everything that would answer a press, a click or a drag now.
    static std::vector<Target> Targets();

    // The screen point at the middle of the node's rectangle.
    static Vec2 CentreOf(const Node& node);
};
