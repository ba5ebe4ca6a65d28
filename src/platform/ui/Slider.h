// A value in a range, dragged by the player. Value-changed handlers run only when the value
// actually changes.
#pragma once

#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Slider : public Component {
    KES_COMPONENT(Slider, Component)

public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    UiEvent onValueChanged;

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); notifies on a change.
    void SetValue(float v);
    // Sets without notifying, as a scene's initial value.
    void SetValueWithoutNotify(float v) { value_ = Constrain(v); }
    float normalizedValue() const {
        return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.f;
    }

private:
    float Constrain(float v) const;
    float value_ = 0;
};

// A scroll bar: a position 0..1 and the handle's size.
class Scrollbar : public Component {
    KES_COMPONENT(Scrollbar, Component)

public:
    float size = 0.2f;
    bool interactable = true;
    UiEvent onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);

private:
    float value_ = 0;
};

// A text field the player types into.
class InputField : public Component {
    KES_COMPONENT(InputField, Component)

public:
    int characterLimit = 0; // 0: no limit
    bool interactable = true;
    // The text element whose alignment, size and colour the typed text is drawn with.
    Ref<Text> textComponent;
    UiEvent onValueChanged;
    UiEvent onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // What typing does: the text, then the end of the edit.
    void Type(std::string text);

private:
    std::string text_;
};

} // namespace engine
