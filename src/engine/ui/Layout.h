#pragma once

#include "engine/scene/Node.h"

// A behaviour that sizes its node or places its children. It is applied again only after something has changed.
class LayoutRule : public Behaviour {
public:
    void OnEnabled() override { MarkOutdated(); }
    void OnResized() override { MarkOutdated(); }
    void OnChildrenChanged() override { MarkOutdated(); }

    void MarkOutdated();

protected:
    // Leaves a size alone that differs only by rounding, which would otherwise set the rules off again for ever.
    static void Resize(Node& node, Vec2 size);

private:
    friend class Layout;

    virtual void Apply() = 0;

    bool mIsOutdated = false;
};

// Applies the layout rules, from the innermost node outwards.
class Layout {
public:
    // All that are outdated. The engine does so once a frame before drawing; call it to measure something sooner.
    static void Settle();
    // As above, and every rule on and below this node, even while the node is switched off.
    static void Rebuild(const Node& node);
};
