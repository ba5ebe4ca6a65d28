// A 64-bit running hash over the frame's inputs, eight bytes at a time.
#include "platform/desktop/FrameSignature.h"

#include <cstring>
#include <string_view>
#include <type_traits>

namespace desktop {

namespace {

// Condenses everything a frame depends on into 64 bits, so that two frames can be compared without
// keeping the first. FrameSignature feeds the inputs to Hash in a fixed order, with each list
// preceded by its length. Meshes and textures enter as a pointer plus a version number instead of
// their contents, so an edit in place shows only if the version changes. Any new input that
// affects the picture must be added here, or a change in it alone will not cause a redraw.
class Hash {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            Mix(word);
        }
        // The last 0 to 7 bytes are padded with zeros, and their count goes into the top byte. On
        // a little-endian machine the single byte 1 therefore differs from the bytes 1, 0, though
        // both pad to the same word.
        uint64_t tail = 0;
        std::memcpy(&tail, p, size);
        Mix(tail ^ (uint64_t{size} << 56));
    }
    template <class T> void Value(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        // Raw bytes are hashed, so 0.0 and -0.0 count as different; that costs at most a needless
        // redraw.
        Bytes(&v, sizeof v);
    }
    void Text(std::string_view s) {
        // The length keeps neighbouring texts apart: "ab" then "c" does not feed the same data as
        // "a" then "bc".
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    uint64_t result() const { return state_; }

private:
    void Mix(uint64_t word) {
        state_ = (state_ ^ word) * 0x100000001b3ull;
        // Multiplication carries changes only towards higher bits; this shift brings them back
        // down to the low ones.
        state_ ^= state_ >> 29;
    }
    uint64_t state_ = 0xcbf29ce484222325ull;
};

void AddTexture(Hash& h, const engine::Texture2D* texture) {
    // The pointer is hashed even when null, so losing a texture changes the result too.
    h.Value(texture);
    if (texture) h.Value(texture->version());
}

// What the scene shaders read of a material, and nothing else.
void AddMaterial(Hash& h, const engine::Material* material) {
    h.Value(material);
    if (!material) return;
    h.Text(material->shader);
    h.Value(material->GetColor("_BaseColor"));
    h.Value(material->GetColor("_DiffuseColor"));
    h.Value(material->GetFloat("_ReflectionColor"));
    AddTexture(h, material->mainTexture().get());
}

} // namespace

uint64_t FrameSignature(const FrameInputs& f) {
    Hash h;
    h.Value(f.drawableWidth);
    h.Value(f.drawableHeight);
    h.Value(f.shadows);

    const std::vector<UiVertex>& vertices = f.ui.vertices();
    h.Value(vertices.size());
    // The vertices go in as one block, which covers positions, colours and whatever else a vertex
    // holds.
    if (!vertices.empty()) h.Bytes(vertices.data(), vertices.size() * sizeof(UiVertex));
    for (const UiDraw& d : f.ui.draws()) {
        h.Value(d.fill);
        h.Value(d.opaque);
        h.Value(d.firstVertex);
        h.Value(d.vertexCount);
        AddTexture(h, d.texture);
    }

    const SceneView& v = f.view;
    h.Value(v.camera);
    // Nothing of the world is drawn without a camera, so its state must not influence the result.
    if (!v.camera) return h.result();
    h.Value(v.camera->fieldOfView);
    h.Value(v.camera->nearClip);
    h.Value(v.camera->farClip);
    h.Value(v.cameraPosition);
    h.Value(v.cameraRotation);
    h.Value(v.grading);
    // The pointer alone would miss values edited in the same grading object, so its fields follow;
    // environment and sun are handled likewise.
    if (v.grading) {
        h.Value(v.grading->blend);
        h.Value(v.grading->vignette);
        AddTexture(h, v.grading->lookupTexture.get());
    }
    h.Value(v.environment);
    if (const engine::Environment* e = v.environment) {
        h.Value(e->skyTop);
        h.Value(e->skyHorizon);
        h.Value(e->fogColor);
        h.Value(e->fogStart);
        h.Value(e->fogEnd);
        h.Value(e->ambient);
    }
    h.Value(v.sun);
    if (v.sun) {
        h.Value(v.sun->color);
        h.Value(v.sun->intensity);
        h.Value(v.sun->shadows);
        h.Value(v.sunForward);
    }
    h.Value(v.meshes.size());
    for (const MeshItem& item : v.meshes) {
        h.Value(item.renderer);
        h.Value(item.model);
        const engine::MeshRenderer& r = *item.renderer;
        h.Value(r.mesh.get());
        // A renderer without a mesh counts as version 0, which keeps the number of hashed values
        // the same.
        h.Value(r.mesh ? r.mesh->version() : 0);
        h.Value(r.castShadows);
        h.Value(r.materials.size());
        for (const auto& m : r.materials)
            AddMaterial(h, m.get());
    }
    h.Value(v.texts.size());
    for (const TextItem& item : v.texts) {
        h.Value(item.text);
        h.Value(item.model);
        // The string's contents are hashed because the text can change while its object stays the
        // same.
        h.Text(item.text->text);
        h.Value(item.text->color);
        h.Value(item.text->characterSize);
    }
    return h.result();
}

} // namespace desktop
