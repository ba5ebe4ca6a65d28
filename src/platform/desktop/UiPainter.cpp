// Interface painting, one node at a time in draw order.
#include "platform/desktop/UiPainter.h"

#include "platform/desktop/TextLayout.h"
#include "platform/desktop/UiPointer.h"
#include "platform/desktop/WidgetShapes.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A disabled component is treated just like a missing one.
template <class T> T* Live(const engine::GameObject& go) {
    T* c = go.GetComponent<T>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

// The scene's own graphic on a control's object, if it has one.
const engine::Graphic* OwnGraphic(const engine::GameObject& go) {
    // The first enabled graphic in component order wins, whatever its derived type.
    for (const auto& c : go.components())
        if (auto* g = dynamic_cast<const engine::Graphic*>(c.get()); g && g->isActiveAndEnabled())
            return g;
    return nullptr;
}

// The points run counter-clockwise with y up, while rect corners run clockwise, so interface
// triangles must be drawn without face culling.
std::vector<Vector2> Disc(const Rect& r, int segments = 20) {
    std::vector<Vector2> points;
    Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    for (int i = 0; i < segments; ++i) {
        float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(
            {centre.x + std::cos(a) * r.width * 0.5f, centre.y + std::sin(a) * r.height * 0.5f});
    }
    return points;
}

// The frame texture coordinates run over so that the sprite's cut fills the rect `r`.
Rect UvFrame(const Rect& r, const engine::Sprite* sprite) {
    // Without a texture or a usable cut, the frame is the rect itself and the whole picture is
    // shown.
    if (!sprite || !sprite->texture || sprite->cut.width <= 0 || sprite->cut.height <= 0) return r;
    const auto& cut = sprite->cut;
    float w = static_cast<float>(sprite->texture->width()),
          h = static_cast<float>(sprite->texture->height());
    // Scales the whole texture so that its cut is as large as `r`, then shifts it. For a rect 100
    // wide at x 0 and a cut of 128 from 64 in a 256 texture, the frame is 200 wide and starts at
    // -50, so u runs from 0.25 to 0.75 across the rect.
    float frameW = r.width * w / cut.width, frameH = r.height * h / cut.height;
    return {r.x - cut.x / w * frameW, r.y - cut.y / h * frameH, frameW, frameH};
}

float Luminance(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

} // namespace

// Builds a fan around the centre: the point at angle 0, each corner the sweep has passed, and the
// point at the end angle. For a square and amount 0.25 that is the centre, bottom middle, lower
// left corner and left middle. The centre must stay first, since the polygon is fanned from it and
// past one half the shape is no longer convex.
std::vector<Vector2> UiPainter::RadialFill(const Rect& r, float amount) {
    amount = engine::mathf::Clamp01(amount);
    if (amount <= 0) return {};
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    Vector2 centre{r.x + hw, r.y + hh};
    // Angle 0 points down; angles grow clockwise on screen (down, left, up, right).
    auto direction = [](float a) { return Vector2{-std::sin(a), -std::cos(a)}; };
    auto onEdge = [&](float a) {
        Vector2 d = direction(a);
        // Distance along the ray to the vertical and horizontal sides; the nearer one is where it
        // leaves the rect. The huge value stands for a side the ray runs parallel to.
        float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
        float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    float end = amount * 2 * engine::kPi;
    std::vector<float> angles{0.f};
    for (Vector2 corner :
         {Vector2{-hw, -hh}, Vector2{-hw, hh}, Vector2{hw, hh}, Vector2{hw, -hh}}) {
        // The inverse of `direction`: atan2 with both signs flipped gives the same clockwise angle
        // from down, moved into 0 to 2 pi on the next line.
        float a = std::atan2(-corner.x, -corner.y);
        if (a < 0) a += 2 * engine::kPi;
        if (a < end) angles.push_back(a);
    }
    angles.push_back(end);
    std::sort(angles.begin(), angles.end());
    std::vector<Vector2> points{centre};
    for (float a : angles)
        points.push_back(onEdge(a));
    return points;
}

// Disabled comes before pressed, and anything without an enabled button gets white, which leaves
// colours as they are. The tint covers only graphics on the button's own object, not those of its
// children.
Color UiPainter::StateTint(const engine::GameObject& go) const {
    if (auto* button = Live<engine::Button>(go)) {
        if (!button->interactable) return look.disabledTint;
        if (pointer_ && pointer_->IsPressed(*button)) return look.pressedTint;
    }
    return Color::White();
}

bool UiPainter::HidesScreen(const UiNode& node) const {
    const Rect& r = node.rect;
    if (r.x > 0 || r.y > 0 || r.x + r.width < engine::RectTransform::kReferenceWidth ||
        r.y + r.height < engine::RectTransform::kReferenceHeight)
        return false;
    auto* image = Live<engine::Image>(*node.object);
    // A textured picture never counts, since its texels may be transparent whatever its colour is.
    if (!image || (image->sprite && image->sprite->texture)) return false;
    if (image->fillMethod != engine::Image::FillMethod::None && image->fillAmount() < 1.f)
        return false;
    // The same product that PaintNode draws with; the two must stay in step, or nodes that still
    // show through would be skipped.
    Color c = Multiply(Multiply(image->sprite ? image->sprite->tint : Color::White(), image->color),
                       StateTint(*node.object));
    return c.a >= 1.f;
}

bool UiPainter::Paint(const std::vector<UiNode>& nodes, double timeSeconds, UiBatch& out) const {
    // Whatever lies under the last opaque full-screen picture cannot be seen.
    size_t first = 0;
    // Kept apart from `first`, because index 0 can mean either that node 0 covers the screen or
    // that no node does.
    bool hidden = false;
    // Searched from the top down, so the uppermost covering node is found and as much as possible
    // is skipped.
    for (size_t i = nodes.size(); i-- > 0;)
        if (HidesScreen(nodes[i])) {
            first = i;
            hidden = true;
            break;
        }
    for (size_t i = first; i < nodes.size(); ++i)
        PaintNode(nodes[i], timeSeconds, out);
    // The focused button gets a frame over everything.
    if (const engine::Button* focus = pointer_ ? pointer_->focusedButton() : nullptr)
        for (const UiNode& node : nodes)
            if (node.object == &focus->gameObject()) {
                // The frame lies outside the button: for a 100 by 50 rect at (10, 20) the lower
                // bar starts at (6, 16) and is 108 by 4. The side bars fit between the upper and
                // lower ones, so no corner is blended twice if the colour is see-through.
                const Rect& r = node.rect;
                const float w = 4;
                for (Rect edge :
                     {Rect{r.x - w, r.y - w, r.width + 2 * w, w},
                      Rect{r.x - w, r.y + r.height, r.width + 2 * w, w},
                      Rect{r.x - w, r.y, w, r.height}, Rect{r.x + r.width, r.y, w, r.height}})
                    out.AddRect(edge, look.focusColor);
                break;
            }
    return hidden;
}

void UiPainter::PaintText(const std::string& text, const Rect& rect, float fontSize,
                          engine::TextAnchor alignment, Color color, UiBatch& out, bool fit) const {
    // With no atlas set, texts are left out and the rest of the interface is still painted.
    if (!atlas_ || text.empty() || fontSize <= 0) return;
    TextBlock block = LayoutText(*atlas_, text, rect, fontSize, alignment, fit);
    for (const GlyphQuad& q : block.quads)
        out.AddGlyph(q.left, q.bottom, q.right, q.top, q.u0, q.v0, q.u1, q.v1, color);
}

// Paints graphics in component order, then the parts of a slider, scrollbar or input field over
// them. Those parts come from `look`, and the track or background is left out where the object
// brings its own graphic.
void UiPainter::PaintNode(const UiNode& node, double timeSeconds, UiBatch& out) const {
    const engine::GameObject& go = *node.object;
    const Rect& r = node.rect;

    Color state = StateTint(go);
    const auto* layout = go.GetComponent<engine::RectTransform>();
    const float turn = layout ? layout->rotationDegrees : 0.f;
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const std::vector<Vector2> corners{
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};

    for (const auto& c : go.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* image = dynamic_cast<const engine::Image*>(c.get())) {
            const engine::Sprite* sprite = image->sprite.get();
            const engine::Texture2D* texture = sprite ? sprite->texture.get() : nullptr;
            Color color =
                Multiply(Multiply(sprite ? sprite->tint : Color::White(), image->color), state);
            float amount = image->fillAmount();
            const engine::Rect uv = UvFrame(r, sprite);
            using Fill = engine::Image::FillMethod;
            // A full fill takes the same path as no fill method. Partial fills cut the outline but
            // keep the frame `uv`, so the picture is cropped and not squeezed: 0.25 of a 200 wide
            // rect draws 50 units showing the left quarter.
            if (image->fillMethod == Fill::None || amount >= 1.f)
                out.AddTurnedPolygon(corners, uv, color, texture, turn, centre);
            else if (image->fillMethod == Fill::Horizontal)
                out.AddPolygon({{r.x, r.y},
                                {r.x, r.y + r.height},
                                {r.x + r.width * amount, r.y + r.height},
                                {r.x + r.width * amount, r.y}},
                               uv, color, texture);
            else if (image->fillMethod == Fill::Vertical)
                out.AddPolygon({{r.x, r.y},
                                {r.x, r.y + r.height * amount},
                                {r.x + r.width, r.y + r.height * amount},
                                {r.x + r.width, r.y}},
                               uv, color, texture);
            else
                out.AddPolygon(RadialFill(r, amount), uv, color, texture);
        } else if (auto* raw = dynamic_cast<const engine::RawImage*>(c.get())) {
            // A raw image has no cut, so the rect serves as the frame and the whole texture is
            // shown.
            out.AddTurnedPolygon(corners, r, Multiply(raw->color, state), raw->texture.get(), turn,
                                 centre);
        } else if (auto* text = dynamic_cast<const engine::Text*>(c.get())) {
            PaintText(text->text, r, static_cast<float>(text->fontSize), text->alignment,
                      Multiply(text->color, state), out, text->fitToRect);
        }
    }

    const engine::Graphic* own = OwnGraphic(go);
    bool invisible = own && own->color.a <= 0.f; // a see-through drag area: draw nothing
    if (auto* slider = Live<engine::Slider>(go); slider && !invisible) {
        SliderShape shape = ShapeSlider(r, slider->normalizedValue());
        // The scene's graphic has already been drawn as the track; only the handle is added on top
        // of it.
        if (!own) {
            out.AddRect(shape.track, look.trackColor);
            out.AddRect(shape.fill, look.fillColor);
        }
        out.AddPolygon(Disc(shape.handle), shape.handle,
                       slider->interactable ? look.handleColor
                                            : Multiply(look.handleColor, look.disabledTint),
                       nullptr);
    }
    if (auto* bar = Live<engine::Scrollbar>(go); bar && !invisible) {
        if (!own) out.AddRect(r, look.trackColor);
        Color handle =
            bar->interactable ? look.handleColor : Multiply(look.handleColor, look.disabledTint);
        // Slightly see-through, which also puts the handle into a blended run instead of an opaque
        // one.
        handle.a *= 0.9f;
        out.AddRect(ShapeScrollbar(r, bar->value(), bar->size).handle, handle);
    }
    if (auto* field = Live<engine::InputField>(go); field && !invisible) {
        Color background = own ? own->color : look.fieldColor;
        if (!own) out.AddRect(r, background);
        // Default ink contrasts with the background: white has luminance 1 and gets dark ink,
        // black has 0 and gets white.
        Color ink = Luminance(background) > 0.5f ? Color{0.08f, 0.08f, 0.08f, 1} : Color::White();
        // A field 60 high gets size 33; at 100 the 55 it would give is capped to 40.
        float fontSize = std::min(r.height * 0.55f, 40.f);
        engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
        // Inside this block `look` is the field's text component and hides the painter's `look`.
        // Its alignment, colour and size replace the defaults.
        if (const engine::Text* look = field->textComponent.get()) {
            anchor = look->alignment;
            ink = look->color;
            fontSize = static_cast<float>(look->fontSize);
        }
        PaintText(field->text(), r, fontSize, anchor, ink, out);
        bool focused = pointer_ && pointer_->focusedField() == field;
        // The caret shows for the first 0.55 of each second.
        if (focused && atlas_ && std::fmod(timeSeconds, 1.0) < 0.55) {
            // Must use the same text, size and anchor as the PaintText call above, also unfitted,
            // or the caret would drift from the glyphs. An empty field paints no text but still
            // gets a caret position here.
            TextBlock block = LayoutText(*atlas_, field->text(), r, fontSize, anchor);
            float descent = atlas_->face().descent() * fontSize;
            // One em tall, starting at the descent below the baseline. Its width grows with the
            // size, 2.4 at size 40, but never falls below 1.5, as at size 20, where the share
            // would be 1.2.
            out.AddRect({block.endX + 1, block.baselineY + descent,
                         std::max(1.5f, fontSize * 0.06f), fontSize},
                        ink);
        }
    }
}

} // namespace desktop
