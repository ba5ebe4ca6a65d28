// Triangle gathering and run splitting.
#include "platform/desktop/UiBatch.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {
// Clamps first, then rounds: 0.5 becomes 128, and 0.999 becomes 255.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
UiVertex Make(float x, float y, float u, float v, engine::Color c) {
    return {x, y, 0, u, v, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}
} // namespace

// Both lists go together, because the draws index into the vertices.
void UiBatch::Clear() {
    vertices_.clear();
    draws_.clear();
}

// Opens a new run when the fill, texture or opacity differs from the last one. Flat, image, flat
// therefore makes three draws, which keeps the order. Opacity is judged on the rounded byte, and
// callers give a whole shape one colour, so a run does not change inside a triangle.
void UiBatch::Push(const UiVertex& v, UiFill fill, const engine::Texture2D* texture) {
    bool opaque = fill == UiFill::Flat && v.a == 255;
    if (draws_.empty() || draws_.back().fill != fill || draws_.back().texture != texture ||
        draws_.back().opaque != opaque)
        draws_.push_back({fill, texture, opaque, static_cast<uint32_t>(vertices_.size()), 0});
    vertices_.push_back(v);
    ++draws_.back().vertexCount;
}

void UiBatch::AddPolygon(const std::vector<engine::Vector2>& points, const engine::Rect& uvRect,
                         engine::Color color, const engine::Texture2D* texture) {
    AddTurnedPolygon(points, uvRect, color, texture, 0, {});
}

void UiBatch::AddTurnedPolygon(const std::vector<engine::Vector2>& points,
                               const engine::Rect& uvRect, engine::Color color,
                               const engine::Texture2D* texture, float degrees,
                               engine::Vector2 pivot) {
    if (points.size() < 3 || color.a <= 0.f) return;
    const float c = std::cos(degrees * engine::kDeg2Rad), s = std::sin(degrees * engine::kDeg2Rad);
    auto vertex = [&](engine::Vector2 p) {
        // Texture coordinates are taken from the point before it is turned, which makes the
        // picture turn with the shape. A frame without width or height gives 0 instead of a
        // division by zero.
        float u = uvRect.width != 0 ? (p.x - uvRect.x) / uvRect.width : 0;
        float v = uvRect.height != 0 ? (p.y - uvRect.y) / uvRect.height : 0;
        if (degrees != 0) {
            engine::Vector2 d = p - pivot;
            // At 90 degrees an offset of (1, 0) becomes (0, 1).
            p = pivot + engine::Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
        }
        return Make(p.x, p.y, u, v, color);
    };
    UiFill fill = texture ? UiFill::Image : UiFill::Flat;
    // A fan of n points gives n - 2 triangles: four corners make two triangles, six vertices.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        Push(vertex(points[0]), fill, texture);
        Push(vertex(points[i]), fill, texture);
        Push(vertex(points[i + 1]), fill, texture);
    }
}

void UiBatch::AddRect(const engine::Rect& r, engine::Color color,
                      const engine::Texture2D* texture) {
    if (r.width <= 0 || r.height <= 0) return;
    // The rect is also the texture frame, so a texture spans it once from 0 to 1.
    AddPolygon(
        {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}},
        r, color, texture);
}

// Only positions change; colours, coordinates and runs stay. Note the size of vertices() before
// adding a text and pass it here to move just that text.
void UiBatch::TransformVertices(size_t firstVertex, const Matrix4& matrix) {
    for (size_t i = firstVertex; i < vertices_.size(); ++i) {
        UiVertex& v = vertices_[i];
        engine::Vector3 p = matrix.TransformPoint({v.x, v.y, v.z});
        v.x = p.x, v.y = p.y, v.z = p.z;
    }
}

void UiBatch::AddGlyph(float left, float bottom, float right, float top, float u0, float v0,
                       float u1, float v1, engine::Color color) {
    if (color.a <= 0.f) return;
    UiVertex a = Make(left, bottom, u0, v0, color), b = Make(left, top, u0, v1, color),
             c = Make(right, top, u1, v1, color), d = Make(right, bottom, u1, v0, color);
    // Two triangles share the a-c diagonal and wind the same way as those of AddRect.
    for (const UiVertex& v : {a, b, c, a, c, d})
        Push(v, UiFill::Glyphs, nullptr);
}

} // namespace desktop
