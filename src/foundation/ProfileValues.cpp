// Bool and colour accessors on top of the typed preference store.
#include "foundation/ProfileValues.h"

#include "foundation/Base64.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefStore.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace kestrion {

namespace {
// Converts booleans and colours to and from the integers and strings the preference store can
// hold. SetColor writes the tag and four channels as Base64 text; GetColor goes through ReadColor,
// which checks that the key exists, decodes the list and wants at least four floats. Faults end as
// an empty list and then as a missing colour, so callers see no exception from these checks.
constexpr uint8_t kFloatListTag = 0;

void AppendSingle(std::vector<uint8_t>& out, float value) {
    uint32_t bits = std::bit_cast<uint32_t>(value);
    // Lowest byte first, whatever the machine's own byte order, so 1.0f (0x3F800000) is written as
    // 00 00 80 3F.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(uint8_t(bits >> shift));
}

float ReadSingle(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= uint32_t(bytes[at + k]) << (8 * k);
    return std::bit_cast<float>(bits);
}

// The stored float list, or an empty one when the bytes do not hold one.
std::vector<float> ReadFloatList(engine::Engine& engine, const std::string& key) {
    std::optional<std::vector<uint8_t>> bytes = DecodeBase64(engine.prefs().GetString(key));
    // Text that is not Base64 counts as corrupt too, rather than stopping the game.
    long length = bytes ? long(bytes->size()) : -1;
    // The signed length matters: an empty text gives (0 - 1) % 4 = -1 and is refused here, so the
    // tag read below has a byte to look at. A colour's 17 bytes give 16 % 4 = 0 and pass.
    if (!bytes || (length - 1) % 4 != 0) {
        engine.log().Error("Corrupt preference file for " + key);
        return {};
    }
    if ((*bytes)[0] != kFloatListTag) {
        engine.log().Error(key + " is not a Float array");
        return {};
    }
    std::vector<float> floats;
    for (size_t at = 1; at + 4 <= bytes->size(); at += 4)
        floats.push_back(ReadSingle(*bytes, at));
    return floats;
}
} // namespace

void SetBool(engine::Engine& engine, const std::string& key, bool value) {
    engine.prefs().SetInt(key, value ? 1 : 0);
}

bool GetBool(engine::Engine& engine, const std::string& key) {
    return engine.prefs().GetInt(key) == 1;
}

std::string EncodeColor(engine::Color color) {
    std::vector<uint8_t> bytes{kFloatListTag};
    for (float channel : {color.r, color.g, color.b, color.a})
        AppendSingle(bytes, channel);
    return EncodeBase64(bytes);
}

void SetColor(engine::Engine& engine, const std::string& key, engine::Color color) {
    engine.prefs().SetString(key, EncodeColor(color));
}

engine::Color GetColor(engine::Engine& engine, const std::string& key) {
    return ReadColor(engine, key).value_or(engine::Color::Clear());
}

std::optional<engine::Color> ReadColor(engine::Engine& engine, const std::string& key) {
    if (!engine.prefs().HasKey(key)) return std::nullopt;
    std::vector<float> f = ReadFloatList(engine, key);
    // A tag with no floats passes the checks above and ends here; of a longer list only the first
    // four are used.
    if (f.size() < 4) return std::nullopt;
    return engine::Color{f[0], f[1], f[2], f[3]};
}

} // namespace kestrion
