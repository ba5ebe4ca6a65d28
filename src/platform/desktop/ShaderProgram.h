// A linked GLSL program built from one source with #defines prepended (one source serves its
// variants), with its uniform locations looked up once.
#pragma once

#include "platform/desktop/Matrix4.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace desktop {

// Fixed attribute slots shared by every program and vertex layout.
enum Attribute : unsigned { kPosition = 0, kNormal = 1, kTexCoord = 2, kColor = 3 };

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles "#version 330 core", the defines, then the vertex or fragment body; false with
    // the compiler's log in error() when it fails.
    bool Build(std::string_view defines, std::string_view vertexSource,
               std::string_view fragmentSource);
    const std::string& error() const { return error_; }

    void Use() const;
    int Location(const std::string& name);
    void Set(const std::string& name, float v);
    void Set(const std::string& name, int v);
    void Set(const std::string& name, engine::Vector3 v);
    void Set(const std::string& name, engine::Color c);
    void Set(const std::string& name, float x, float y);
    void Set(const std::string& name, const Matrix4& m);
    void SetMatrix3(const std::string& name, const float* columnMajor9);

private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
    std::string error_;
};

} // namespace desktop
