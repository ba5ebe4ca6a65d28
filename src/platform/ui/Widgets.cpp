// Widget behaviour and reflection.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace engine {

// Registers the widgets' fields by name and holds the setters that guard their values. The Slider,
// Scrollbar and InputField setters limit the input, return if nothing changed, store, and then
// notify. Storing first lets a handler read the new value, and a handler that sets the same value
// again ends there instead of looping. Reflected writes to value and text take the same path, so
// they notify too.
KES_REFLECT(Graphic) {
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

KES_REFLECT(Text) {
    t.Field("text", &Text::text);
    t.Field("alignment", &Text::alignment);
    t.Field("fontSize", &Text::fontSize);
    t.Field("fitToRect", &Text::fitToRect);
}

KES_REFLECT(Image) {
    t.Field("sprite", &Image::sprite);
    t.Property<float>(
        "fillAmount", [](Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); });
}

KES_REFLECT(RawImage) {
    t.Field("texture", &RawImage::texture);
}

KES_REFLECT(Button) {
    t.Field("interactable", &Button::interactable);
}

bool Button::Press() {
    if (!CanPress()) return false;
    onClick.Invoke(engine().log());
    return true;
}

KES_REFLECT(Slider) {
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("wholeNumbers", &Slider::wholeNumbers);
    t.Field("interactable", &Slider::interactable);
    // A write is held to the range of that moment, so the range has to be set first: 5 written
    // while it is still 0..1 stores 1.
    t.Property<float>(
        "value", [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); });
}

float Slider::Constrain(float v) const {
    // std::clamp needs its low bound first, so a range given the wrong way round is put in order
    // here.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float next = Constrain(v);
    if (next == value_) return;
    value_ = next;
    onValueChanged.Invoke(engine().log(), value_);
}

KES_REFLECT(Scrollbar) {
    t.Field("size", &Scrollbar::size);
    t.Property<float>(
        "value", [](Scrollbar& s) { return s.value(); },
        [](Scrollbar& s, float v) { s.SetValue(v); });
}

void Scrollbar::SetValue(float v) {
    float next = mathf::Clamp01(v);
    if (next == value_) return;
    value_ = next;
    onValueChanged.Invoke(engine().log(), value_);
}

KES_REFLECT(InputField) {
    t.Field("characterLimit", &InputField::characterLimit);
    t.Field("interactable", &InputField::interactable);
    t.Field("textComponent", &InputField::textComponent);
    t.Property<std::string>(
        "text", [](InputField& f) { return f.text(); },
        [](InputField& f, std::string s) { f.SetText(std::move(s)); });
}

void InputField::SetText(std::string text) {
    if (characterLimit > 0) {
        // The limit counts characters, not UTF-8 bytes.
        int seen = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            // Continuation bytes are not counted, so the cut falls on the start of a character:
            // with a limit of 2, "aéb" reaches its third character at byte 3 and keeps "aé".
            if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
            if (seen++ == characterLimit) {
                text.resize(i);
                break;
            }
        }
    }
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Invoke(engine().log(), text_);
}

void InputField::Type(std::string text) {
    SetText(std::move(text));
    // Runs even when SetText found no change, and passes the stored text, which the limit may have
    // shortened.
    onEndEdit.Invoke(engine().log(), text_);
}

} // namespace engine
