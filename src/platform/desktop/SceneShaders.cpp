// Variant compilation.
#include "platform/desktop/SceneShaders.h"

#include "platform/desktop/Shaders.h"

namespace desktop {

// Builds a shader variant the first time its key is asked for, and answers later calls from the
// stored result. A failure is stored too, so a broken variant returns null at once and is not
// compiled again each time. A new failure replaces the message of an earlier one.
ShaderProgram* SceneShaders::Get(ShaderKey key) {
    int i = key.index();
    if (programs_[i] || failed_[i]) return programs_[i].get();
    std::string defines;
    if (key.look == Look::Unlit || key.look == Look::UnlitNoFog) defines += "#define UNLIT\n";
    if (key.look == Look::UnlitNoFog) defines += "#define NO_FOG\n";
    if (key.look == Look::Glass) defines += "#define GLASS\n";
    if (key.texture) defines += "#define TEXTURE\n";
    if (key.shadows) defines += "#define SHADOWS\n";
    if (key.reflection) defines += "#define REFLECTION\n";
    auto program = std::make_unique<ShaderProgram>();
    if (!program->Build(defines, shaders::kSceneVertex, shaders::kSceneFragment)) {
        error_ = "scene shader: " + program->error();
        failed_[i] = true;
        return nullptr;
    }
    // The uniform calls act on the current program, so it is bound first; the sampler units then
    // stay with it.
    program->Use();
    program->Set("uMainTex", 0);
    program->Set("uShadowMap", 2);
    programs_[i] = std::move(program);
    uniformsFrame_[i] = 0;
    return programs_[i].get();
}

} // namespace desktop
