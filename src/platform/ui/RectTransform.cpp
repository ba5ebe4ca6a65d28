// Layout of interface rects.
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"

namespace engine {

// WorldRect works from the nearest ancestor that has a RectTransform, skipping plain objects
// between, and recurses up from there. Nothing is cached, so a changed anchor or size shows at the
// next call, at the cost of a walk each time. Reflection passes the two vectors as Vector3, with z
// read as 0 and dropped on writing.
KES_REFLECT(RectTransform) {
    t.Property<Vector3>(
        "anchoredPosition",
        [](RectTransform& r) {
            return Vector3{r.anchoredPosition.x, r.anchoredPosition.y, 0};
        },
        [](RectTransform& r, Vector3 v) {
            r.anchoredPosition = {v.x, v.y};
        });
    t.Property<Vector3>(
        "sizeDelta",
        [](RectTransform& r) {
            return Vector3{r.sizeDelta.x, r.sizeDelta.y, 0};
        },
        [](RectTransform& r, Vector3 v) {
            r.sizeDelta = {v.x, v.y};
        });
    t.Field("rotationDegrees", &RectTransform::rotationDegrees);
}

Rect RectTransform::WorldRect() const {
    Rect parent{0, 0, kReferenceWidth, kReferenceHeight};
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* rt = p->gameObject().GetComponent<RectTransform>()) {
            parent = rt->WorldRect();
            break;
        }
    float minX = parent.x + anchorMin.x * parent.width,
          maxX = parent.x + anchorMax.x * parent.width;
    float minY = parent.y + anchorMin.y * parent.height,
          maxY = parent.y + anchorMax.y * parent.height;
    float w = (maxX - minX) + sizeDelta.x, h = (maxY - minY) + sizeDelta.y;
    Vector2 anchorRef{minX + (maxX - minX) * pivot.x, minY + (maxY - minY) * pivot.y};
    Vector2 pivotPos = anchorRef + anchoredPosition;
    // Place({100, 0}, {200, 50}) under the 1280x720 root puts the pivot at (740, 360), giving x
    // 640, y 335, 200 by 50.
    return {pivotPos.x - w * pivot.x, pivotPos.y - h * pivot.y, w, h};
}

} // namespace engine
