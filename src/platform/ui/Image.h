// An interface image: a sprite tinted by a colour, optionally filled only in part (bars,
// gauges and radial timers).
#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace engine {

class Image : public Graphic {
    KES_COMPONENT(Image, Graphic)

public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    FillMethod fillMethod = FillMethod::None;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = mathf::Clamp01(v); }

private:
    float fillAmount_ = 1.f;
};

// An interface image showing a texture as it is (the screenshot preview, the colour picker).
class RawImage : public Graphic {
    KES_COMPONENT(RawImage, Graphic)

public:
    std::shared_ptr<Texture2D> texture;
};

} // namespace engine
