// Coloured, textured triangles of the interface (and of 3D texts) gathered for one draw: runs of
// consecutive triangles of the same kind become one draw call, so the draw order is kept
// exactly. The kinds exist for the software rasteriser's sake: a flat colour needs no texture
// fetch, and an opaque one no blending.
#pragma once

#include "platform/desktop/Matrix4.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace desktop {

struct UiVertex {
    float x, y, z;
    float u, v;
    uint8_t r, g, b, a;
};

enum class UiFill { Flat, Image, Glyphs };

struct UiDraw {
    UiFill fill;
    const engine::Texture2D* texture; // images only
    bool opaque;                      // flat colours of full alpha: drawn without blending
    uint32_t firstVertex, vertexCount;
};

class UiBatch {
public:
    void Clear();
    // A convex polygon, fanned from its first point; uvs follow the position inside `uvRect`.
    void AddPolygon(const std::vector<engine::Vector2>& points, const engine::Rect& uvRect,
                    engine::Color color, const engine::Texture2D* texture);
    // The same, turned `degrees` counter-clockwise about `pivot`, its texture turning with it.
    void AddTurnedPolygon(const std::vector<engine::Vector2>& points, const engine::Rect& uvRect,
                          engine::Color color, const engine::Texture2D* texture, float degrees,
                          engine::Vector2 pivot);
    void AddRect(const engine::Rect& rect, engine::Color color,
                 const engine::Texture2D* texture = nullptr);
    // A glyph quad with explicit atlas coordinates, in the z = 0 plane.
    void AddGlyph(float left, float bottom, float right, float top, float u0, float v0, float u1,
                  float v1, engine::Color color);

    // Moves the vertices from `firstVertex` on through `matrix` (a 3D text into the world).
    void TransformVertices(size_t firstVertex, const Matrix4& matrix);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDraw>& draws() const { return draws_; }
    bool empty() const { return vertices_.empty(); }

private:
    void Push(const UiVertex& v, UiFill fill, const engine::Texture2D* texture);
    std::vector<UiVertex> vertices_;
    std::vector<UiDraw> draws_;
};

} // namespace desktop
