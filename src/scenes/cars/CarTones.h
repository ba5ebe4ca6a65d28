// The vertex colours car trim and lamps are painted in, shared by the body, wheel, body-kit
// and plate builders so that one black is the same black everywhere.
#pragma once

#include "platform/engine/Math.h"

namespace scenes::tones {

using engine::Color;

inline constexpr Color kBlack{0.05f, 0.05f, 0.055f};
inline constexpr Color kRubber{0.035f, 0.035f, 0.035f};
inline constexpr Color kDark{0.13f, 0.13f, 0.14f};
inline constexpr Color kSteel{0.3f, 0.31f, 0.33f};
inline constexpr Color kChrome{0.8f, 0.81f, 0.83f};
inline constexpr Color kCabin{0.06f, 0.065f, 0.07f};
inline constexpr Color kWell{0.03f, 0.03f, 0.03f};
inline constexpr Color kRed{0.72f, 0.08f, 0.06f};
inline constexpr Color kCanvas{0.42f, 0.38f, 0.28f};
inline constexpr Color kOlive{0.3f, 0.33f, 0.2f};
inline constexpr Color kOrange{0.95f, 0.45f, 0.08f};
inline constexpr Color kWhite{0.92f, 0.92f, 0.9f};
inline constexpr Color kPlateBlue{0.05f, 0.2f, 0.6f};

inline constexpr Color kHeadLamp{1.f, 0.96f, 0.84f};
inline constexpr Color kFogLamp{1.f, 0.98f, 0.7f};
inline constexpr Color kAmberLamp{1.f, 0.55f, 0.08f};
inline constexpr Color kTailLamp{0.85f, 0.05f, 0.04f};
inline constexpr Color kLedLamp{0.85f, 0.93f, 1.f};

} // namespace scenes::tones
