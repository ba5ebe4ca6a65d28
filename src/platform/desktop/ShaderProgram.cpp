// Shader compilation and uniform setters.
#include "platform/desktop/ShaderProgram.h"

#include "platform/desktop/Gl.h"

#include <vector>

namespace desktop {

namespace {

// Turns GLSL text into a linked program and feeds its uniforms. Build compiles both stages through
// Compile, which returns 0 and fills the error text on failure, then links them. Location searches
// this program, but the Set overloads write to whichever program is current, so Use has to come
// before them.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zeroed byte keeps the text terminated even when the reported length is 0.
        std::vector<char> log(static_cast<size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                std::string(log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view defines, std::string_view vertexSource,
                          std::string_view fragmentSource) {
    // GLSL wants #version ahead of any code, so the defines follow it. Both stages get the same
    // head, which keeps their #ifdef'd inputs and outputs matching.
    std::string head = "#version 330 core\n" + std::string(defines) + "\n";
    GLuint vs = Compile(GL_VERTEX_SHADER, head + std::string(vertexSource), error_);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, head + std::string(fragmentSource), error_);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Slots take effect at link time, so they are bound before glLinkProgram. Binding a name that
    // the variant does not use is no error.
    glBindAttribLocation(program_, kPosition, "aPosition");
    glBindAttribLocation(program_, kNormal, "aNormal");
    glBindAttribLocation(program_, kTexCoord, "aTexCoord");
    glBindAttribLocation(program_, kColor, "aColor");
    glLinkProgram(program_);
    // Attached shaders are only marked here and are freed with the program, so both outcomes of
    // the link are covered.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error_ = std::string("link: ") + log;
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

// A name the linker dropped gives -1, which is cached like any other location. GL ignores writes
// to -1, so a caller may set uniforms that a variant lacks.
int ShaderProgram::Location(const std::string& name) {
    auto it = locations_.find(name);
    if (it == locations_.end())
        it = locations_.emplace(name, glGetUniformLocation(program_, name.c_str())).first;
    return it->second;
}

void ShaderProgram::Set(const std::string& name, float v) {
    glUniform1f(Location(name), v);
}
void ShaderProgram::Set(const std::string& name, int v) {
    glUniform1i(Location(name), v);
}
void ShaderProgram::Set(const std::string& name, engine::Vector3 v) {
    glUniform3f(Location(name), v.x, v.y, v.z);
}
void ShaderProgram::Set(const std::string& name, engine::Color c) {
    glUniform4f(Location(name), c.r, c.g, c.b, c.a);
}
void ShaderProgram::Set(const std::string& name, float x, float y) {
    glUniform2f(Location(name), x, y);
}
// GL_FALSE means the 16 floats are read column by column.
void ShaderProgram::Set(const std::string& name, const Matrix4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.data());
}
void ShaderProgram::SetMatrix3(const std::string& name, const float* m) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, m);
}

} // namespace desktop
