#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/scene/Node.h"

namespace GameFramework {

// A popup that stands on its own, outside the panel manager. It swings in when it is created.
class PopupPanel : public Behaviour {
public:
    Delegate<void()> onClose;

    void OnCreated() override;
    void Close();

protected:
    // The nodes that pop in, one after another.
    virtual std::vector<Ref<Node>> popupTransforms() const { return {}; }
};

} // namespace GameFramework
