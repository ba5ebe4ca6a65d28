// Material reflection: the paint properties scripts read and write.
#include "platform/render/Material.h"

namespace engine {

// Exposes the material's name and a few paint values to reflection, each property forwarding to
// the by-name getters and setters. Reading a value that was never set therefore gives white or 0
// instead of failing.
KES_REFLECT(Material) {
    t.Field("name", &Material::name);
    t.Property<Color>(
        "_BaseColor", [](Material& m) { return m.GetColor("_BaseColor"); },
        [](Material& m, Color c) { m.SetColor("_BaseColor", c); });
    t.Property<Color>(
        "_DiffuseColor", [](Material& m) { return m.GetColor("_DiffuseColor"); },
        [](Material& m, Color c) { m.SetColor("_DiffuseColor", c); });
    t.Property<float>(
        "_ReflectionColor", [](Material& m) { return m.GetFloat("_ReflectionColor"); },
        [](Material& m, float v) { m.SetFloat("_ReflectionColor", v); });
    // Read-only, and null until a main texture is set. The raw pointer is borrowed, since the
    // material's shared pointer keeps the ownership.
    t.Property<Texture2D*>("mainTexture", [](Material& m) { return m.mainTexture().get(); });
}

} // namespace engine
