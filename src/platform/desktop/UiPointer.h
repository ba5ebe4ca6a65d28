// The pointer on the interface: presses on the top-most control under it, drags of sliders and
// scroll bars, text-field focus and typing. Fed in reference pixels by the input mapper (mouse
// and touches alike); free of SDL, so tests drive it directly.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

#include <string_view>
#include <unordered_map>

namespace desktop {

class UiPointer {
public:
    explicit UiPointer(engine::Engine& engine) : engine_(engine) {}

    void Down(int pointerId, engine::Vector2 position);
    void Move(int pointerId, engine::Vector2 position);
    // A button pressed under this pointer is clicked when the pointer leaves it here.
    void Up(int pointerId, engine::Vector2 position);

    // Typing into the focused field. Enter ends the edit; so does focusing anything else.
    void TypeText(std::string_view utf8);
    void Backspace();
    void Submit();
    void Unfocus();

    engine::InputField* focusedField() const { return focused_.get(); }

    // The keyboard and gamepad focus on the buttons (UiPointerFocus.cpp). A focus that no click
    // could reach any more (hidden, covered, off screen) reads as none.
    engine::Button* focusedButton() const;
    void FocusNext(bool backwards);
    void MoveFocus(engine::Vector2 direction);
    // Presses the focused button; false without one.
    bool PressFocused();
    // The arrows move the focus once there is one, or while no car is driven.
    bool ArrowsMoveFocus() const;
    // A car is driven while the driving controls are live and their gas pedal is uncovered; a
    // pause menu, a result panel or photo mode over it hands the game controller's d-pad, stick,
    // A and B to the interface.
    bool DrivingScreenShown() const;
    // Held down by a pointer that is still over it: drawn pressed.
    bool IsPressed(const engine::Button& button) const;

private:
    struct Press {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Scrollbar> scrollbar;
        engine::Ref<engine::InputField> field;
        engine::Vector2 last;
        bool over = true;
    };
    // The control a hit at `position` belongs to, filled into a fresh press.
    Press ControlAt(engine::Vector2 position) const;
    void DragSlider(engine::Slider& slider, engine::Vector2 position);

    engine::Engine& engine_;
    std::unordered_map<int, Press> presses_;
    engine::Ref<engine::InputField> focused_;
    engine::Ref<engine::Button> focusedButton_;
};

} // namespace desktop
