// A material: a shader name and named colour, float and texture properties
// ("_BaseColor", "_ReflectionColor", "_DiffuseColor", the main texture).
#pragma once

#include "platform/render/Texture2D.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// Stores paint values in three separate maps, one per value type, keyed by property name. A set
// creates or overwrites an entry, while a get falls back to a default (white, 0 or null) without
// adding one. The main texture and main colour helpers are only fixed keys, "_MainTex" and
// "_BaseColor", over the same maps, so both routes see the same value.
class Material : public Object {
    KES_COMPONENT(Material, Object)

public:
    explicit Material(std::string materialName, std::string shaderName = "Lit")
        : name(std::move(materialName)), shader(std::move(shaderName)) {}

    std::string name;
    std::string shader; // "Lit", "Paint", "Glass", "Unlit", "Terrain", "Sky"

    void SetColor(const std::string& property, Color c) { colors_[property] = c; }
    Color GetColor(const std::string& property) const {
        auto it = colors_.find(property);
        return it == colors_.end() ? Color::White() : it->second;
    }
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    float GetFloat(const std::string& property) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? 0.f : it->second;
    }
    void SetTexture(const std::string& property, std::shared_ptr<Texture2D> texture) {
        textures_[property] = std::move(texture);
    }
    std::shared_ptr<Texture2D> GetTexture(const std::string& property) const {
        auto it = textures_.find(property);
        return it == textures_.end() ? nullptr : it->second;
    }
    // Looks for the key in each map, so a texture explicitly set to null still counts as present
    // even though GetTexture returns null for it.
    bool HasProperty(const std::string& property) const {
        return colors_.count(property) || floats_.count(property) || textures_.count(property);
    }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) {
        SetTexture("_MainTex", std::move(texture));
    }
    Color color() const { return GetColor("_BaseColor"); }
    void SetColorMain(Color c) { SetColor("_BaseColor", c); }

    // The maps are copied, so later Set calls on one material leave the other alone. The texture
    // pointers inside them are shared, so drawing into a texture's pixels shows on both.
    std::shared_ptr<Material> Clone(std::string cloneName) const {
        auto m = std::make_shared<Material>(std::move(cloneName), shader);
        m->colors_ = colors_;
        m->floats_ = floats_;
        m->textures_ = textures_;
        return m;
    }
    std::string Describe() const override { return name; }

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
};

} // namespace engine
