// A run-time texture: RGBA8 pixels on the CPU side, uploaded by the renderer when its version
// changes. Also PNG encoding and decoding.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Texture2D : public Object {
    KES_COMPONENT(Texture2D, Object)

public:
    Texture2D(int width, int height, std::string name = "Texture");

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;

    // (0, 0) is the bottom-left pixel, as in the engine's texture space.
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    void Fill(Color c);
    // Makes the pixel changes visible to the renderer.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; } // rows bottom to top
    std::vector<uint8_t>& mutablePixels() { return pixels_; }

    std::vector<uint8_t> EncodeToPNG() const;
    // Replaces size and pixels from PNG (or JPEG) bytes; false when they do not decode.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& path);

    std::string Describe() const override { return name; }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

} // namespace engine
