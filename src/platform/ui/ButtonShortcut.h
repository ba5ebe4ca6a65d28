// Keys and game-controller buttons that press the button on the same object, as a click
// would: only while that button is shown (active and on the screen) and interactable, once per
// key press; never while the game waits behind a full-screen advert (game time held).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"

#include <string>
#include <vector>

namespace engine {

class ButtonShortcut : public Component {
    KES_COMPONENT(ButtonShortcut, Component)

public:
    std::vector<Key> keys;
    std::vector<PadButton> padButtons;

    // "R / Y": the first key and the first pad button, for a hint on the button.
    std::string Hint() const;
    // Whether a key or pad button of the shortcut went down this frame.
    bool TriggeredThisFrame() const;

    void Update() override;
};

} // namespace engine
