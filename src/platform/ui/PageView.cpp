// Pages following their scroll bar, and the wheel stepping them.
#include "platform/ui/PageView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <cmath>

namespace engine {

// Update turns a wheel notch into a new bar value through ScrollToPage, then reads the bar back
// and eases the content toward ContentX of it. The wheel and a dragged handle thus share one path,
// and the target is worked out afresh each frame.
KES_REFLECT(PageView) {
    t.Field("content", &PageView::content);
    t.Field("scrollbar", &PageView::scrollbar);
    t.Field("pageCount", &PageView::pageCount);
    t.Field("pageWidth", &PageView::pageWidth);
    t.Field("followRate", &PageView::followRate);
    t.Handler("ScrollToPage", &PageView::ScrollToPage);
}

void PageView::ScrollToPage(int page) {
    if (!scrollbar || pageCount < 2) return;
    page = std::clamp(page, 0, pageCount - 1);
    scrollbar->SetValue(static_cast<float>(page) / static_cast<float>(pageCount - 1));
}

float PageView::ContentX(float value) const {
    const float span = static_cast<float>(std::max(pageCount - 1, 0));
    // The pages are centred on the content's origin: with 3 pages of 1280, values 0, 0.5 and 1
    // give 1280, 0 and -1280.
    return (span * 0.5f - value * span) * pageWidth;
}

void PageView::Update() {
    if (!scrollbar || !content) return;
    Input& input = engine().input();
    if (input.scrollDelta != 0 && pageCount > 1) {
        auto* own = gameObject().GetComponent<RectTransform>();
        if (!own || own->WorldRect().Contains(input.mousePosition)) {
            const float span = static_cast<float>(pageCount - 1);
            int page = static_cast<int>(std::lround(scrollbar->value() * span));
            // The wheel turned towards the player moves on to the next page.
            ScrollToPage(page + (input.scrollDelta < 0 ? 1 : -1));
        }
    }
    const float target = ContentX(scrollbar->value());
    Vector2& position = content->anchoredPosition;
    // The exponential makes the easing independent of frame rate, and with a positive rate the
    // step stays below 1, so the content does not overshoot.
    const float step = 1.f - std::exp(-followRate * engine().time().unscaledDeltaTime);
    position.x += (target - position.x) * step;
    if (std::fabs(target - position.x) < 0.5f) position.x = target;
}

} // namespace engine
