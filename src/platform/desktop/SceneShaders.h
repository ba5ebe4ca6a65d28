// The scene's shader variants: a look (lit, unlit, unlit without fog, glass) with or without a
// texture, the sun's shadow and a sky reflection, each compiled the first time a material
// needs it. Leaving out
// what a material does not use matters on a software rasteriser: every texture fetch is paid
// for at every pixel.
#pragma once

#include "platform/desktop/ShaderProgram.h"

#include <array>
#include <memory>
#include <string>

namespace desktop {

enum class Look { Lit, Unlit, UnlitNoFog, Glass };

struct ShaderKey {
    Look look = Look::Lit;
    bool texture = false;
    bool shadows = false;
    bool reflection = false; // lit paint that mirrors the sky (glass always does)
    int index() const {
        return static_cast<int>(look) * 8 + (texture ? 1 : 0) + (shadows ? 2 : 0) +
               (reflection ? 4 : 0);
    }
    bool operator==(const ShaderKey&) const = default;
};

class SceneShaders {
public:
    static constexpr int kVariants = 32;

    // Null when the variant does not compile; the compiler's words are in error().
    ShaderProgram* Get(ShaderKey key);
    const std::string& error() const { return error_; }
    // The frame whose uniforms the variant last received.
    uint64_t& uniformsFrame(ShaderKey key) { return uniformsFrame_[key.index()]; }

private:
    std::array<std::unique_ptr<ShaderProgram>, kVariants> programs_;
    std::array<bool, kVariants> failed_{};
    std::array<uint64_t, kVariants> uniformsFrame_{};
    std::string error_;
};

} // namespace desktop
