#pragma once

#include "engine/ui/Toggle.h"

namespace GameFramework {

// A toggle that shows one node while it is off and another while it is on.
class ToggleExtend : public Toggle {
public:
    Ref<Node> m_back_ground;
    Ref<Node> m_check_mark;

    // Call it after giving the toggle its nodes from code.
    void OnAddListener();

    void Read(Attributes& in) override;
    void OnCreated() override;
    void OnEnabled() override;

private:
    void _onValueChanged(bool);
};

} // namespace GameFramework
