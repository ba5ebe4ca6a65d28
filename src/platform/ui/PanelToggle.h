// Shows and hides a panel from a button: Toggle for a button that opens and closes it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace engine {

class PanelToggle : public Component {
    KES_COMPONENT(PanelToggle, Component)

public:
    Ref<GameObject> panel;

    void Toggle();
    void Show();
    void Hide();
};

} // namespace engine
