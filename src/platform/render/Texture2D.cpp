// Texture pixels and the PNG codec (stb).
#include "platform/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>

namespace engine {

// Holds pixels as tightly packed RGBA bytes, bottom row first, and converts to and from
// floating-point colours at the edges. The codec calls flip rows both ways, because image files
// start at the top. Pixel writes and Fill leave the version alone, so a caller finishes a batch
// with Apply; LoadImage does that itself.
KES_REFLECT(Texture2D) {
    t.Field("name", &Texture2D::name);
    t.Property<int>("width", [](Texture2D& x) { return x.width(); });
    t.Property<int>("height", [](Texture2D& x) { return x.height(); });
}

namespace {
// Clamping first keeps the result within a byte. Rounding rather than truncating makes 0.5 become
// 128, from 127.5.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(mathf::Clamp01(v) * 255.f));
}
} // namespace

// Sizes below 1 become 1, so there is at least one pixel for GetPixel to clamp to. The buffer is
// sized from the clamped members, which relies on their being declared before pixels_. Filling
// with 255 makes a new texture opaque white.
Texture2D::Texture2D(int width, int height, std::string textureName)
    : name(std::move(textureName)), width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 255) {}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Writes outside the texture are ignored, whereas reads outside it return the nearest edge
    // pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Four bytes a pixel: in a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    // Widening to size_t first keeps large textures from overflowing int.
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture2D::Fill(Color c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            SetPixel(x, y, c);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> out;
    // The encoder hands its bytes to this callback, and `context` is the output vector. If
    // encoding fails, the vector stays empty, which WritePng takes as failure.
    auto sink = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(context);
        bytes->insert(bytes->end(), static_cast<uint8_t*>(data),
                      static_cast<uint8_t*>(data) + size);
    };
    // PNG rows run top to bottom.
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(sink, &out, width_, height_, 4, pixels_.data(), width_ * 4);
    return out;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
    int w = 0, h = 0, channels = 0;
    stbi_set_flip_vertically_on_load(1);
    // The final 4 asks for RGBA whatever the file holds, matching the buffer layout; `channels`
    // receives the file's own count.
    uint8_t* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    // Nothing has been changed yet, so a failed decode keeps the old picture and version.
    if (!data) return false;
    width_ = w;
    height_ = h;
    pixels_.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    Apply();
    return true;
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // The 1 by 1 size is a placeholder that LoadImage replaces. A file that cannot be opened and
    // one that does not decode both give null.
    auto texture = std::make_shared<Texture2D>(1, 1, path.filename().string());
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

} // namespace engine
