/*
 * Switches two optional nodes with a toggle's state, through a listener on the toggle's own event
 * and once more whenever it is enabled.
 */
#include "framework/widgets/ToggleExtend.h"

#include "engine/resources/Attributes.h"

namespace GameFramework {

void ToggleExtend::Read(Attributes& in) {
    Toggle::Read(in);
    in.Read("background", m_back_ground);
    in.Read("checkMark", m_check_mark);
}

void ToggleExtend::OnCreated() {
    OnAddListener();
    Toggle::OnCreated();
}

void ToggleExtend::OnEnabled() {
    Toggle::OnEnabled();
    _onValueChanged(IsOn());
}

void ToggleExtend::OnAddListener() {
    // OnCreated and outside code may both call this, so the Contains test keeps the listener from
    // being added twice. With neither node there is nothing to switch.
    if ((m_back_ground || m_check_mark) && !onValueChanged.Contains({this, &ToggleExtend::_onValueChanged}))
        onValueChanged += {this, &ToggleExtend::_onValueChanged};
}

void ToggleExtend::_onValueChanged(bool) {
    if (m_back_ground)
        m_back_ground->SetActive(!IsOn());
    if (m_check_mark)
        m_check_mark->SetActive(IsOn());
}

} // namespace GameFramework
