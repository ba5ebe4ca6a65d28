// One table per kind of input, read both ways.
#include "platform/engine/InputNames.h"

#include <utility>

namespace engine {

namespace {

// Both directions read this table, so a key added to the enum needs a row here, or KeyName gives
// an empty name and KeyFromName cannot find it. Digit keys go by the bare digit: "7" is
// Key::Digit7, and "Digit7" matches nothing.
constexpr std::pair<Key, std::string_view> kKeys[] = {
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::W, "W"},
    {Key::A, "A"},
    {Key::S, "S"},
    {Key::D, "D"},
    {Key::Q, "Q"},
    {Key::E, "E"},
    {Key::R, "R"},
    {Key::C, "C"},
    {Key::H, "H"},
    {Key::F, "F"},
    {Key::P, "P"},
    {Key::T, "T"},
    {Key::U, "U"},
    {Key::G, "G"},
    {Key::Space, "Space"},
    {Key::LeftShift, "LeftShift"},
    {Key::Escape, "Escape"},
    {Key::Enter, "Enter"},
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::F1, "F1"},
    {Key::F3, "F3"},
    {Key::F11, "F11"},
    {Key::F12, "F12"},
    {Key::Digit0, "0"},
    {Key::Digit1, "1"},
    {Key::Digit2, "2"},
    {Key::Digit3, "3"},
    {Key::Digit4, "4"},
    {Key::Digit5, "5"},
    {Key::Digit6, "6"},
    {Key::Digit7, "7"},
    {Key::Digit8, "8"},
    {Key::Digit9, "9"},
};

// Kept apart from the keys because the names overlap: "A" is both a key and a button, so the
// caller has to know which kind it is asking for.
constexpr std::pair<PadButton, std::string_view> kPadButtons[] = {
    {PadButton::A, "A"},
    {PadButton::B, "B"},
    {PadButton::X, "X"},
    {PadButton::Y, "Y"},
    {PadButton::Back, "Back"},
    {PadButton::Guide, "Guide"},
    {PadButton::Start, "Start"},
    {PadButton::LeftStick, "LeftStick"},
    {PadButton::RightStick, "RightStick"},
    {PadButton::LeftShoulder, "LeftShoulder"},
    {PadButton::RightShoulder, "RightShoulder"},
    {PadButton::DpadUp, "DpadUp"},
    {PadButton::DpadDown, "DpadDown"},
    {PadButton::DpadLeft, "DpadLeft"},
    {PadButton::DpadRight, "DpadRight"},
};

// The table's length N is deduced from the array, so rows can be added without touching a count.
// The returned view points at a string literal and stays valid for the whole run.
template <class T, size_t N>
std::string_view NameIn(const std::pair<T, std::string_view> (&table)[N], T value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    // A value without a row gives an empty view, not an error.
    return {};
}

// The match is exact and case sensitive: "R" finds Key::R, while "r" finds nothing. Names should
// therefore be unique within a table, since the first equal row wins.
template <class T, size_t N>
std::optional<T> ValueIn(const std::pair<T, std::string_view> (&table)[N], std::string_view name) {
    for (const auto& [v, n] : table)
        if (n == name) return v;
    // An unknown or empty name ends here, so callers must check the optional before using it.
    return std::nullopt;
}

} // namespace

std::string_view KeyName(Key key) {
    return NameIn(kKeys, key);
}
std::optional<Key> KeyFromName(std::string_view name) {
    return ValueIn(kKeys, name);
}
std::string_view PadButtonName(PadButton button) {
    return NameIn(kPadButtons, button);
}
std::optional<PadButton> PadButtonFromName(std::string_view name) {
    return ValueIn(kPadButtons, name);
}

} // namespace engine
