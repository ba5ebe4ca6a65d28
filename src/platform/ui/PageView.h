// A row of equal pages side by side that slides to follow a scroll bar (0 the first page, 1 the
// last), eased on real time. A turn of the mouse wheel over it steps one page. Nothing else
// moves the bar, so a value between pages stays where the player left it.
#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace engine {

class PageView : public Component {
    KES_COMPONENT(PageView, Component)

public:
    Ref<RectTransform> content; // the pages' parent, moved along x
    Ref<Scrollbar> scrollbar;
    int pageCount = 3;
    float pageWidth = RectTransform::kReferenceWidth;
    float followRate = 14.f; // 1/s: how quickly the pages catch up with the bar

    // Sets the bar to page `page` (0-based), which moves the pages there.
    void ScrollToPage(int page);
    // Where the content rests for a bar value.
    float ContentX(float value) const;

    void Update() override;
};

} // namespace engine
