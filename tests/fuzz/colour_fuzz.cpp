// The colour text of the profile store: any stored text reads as a colour or as (0, 0, 0, 0)
// without a crash, and every colour written reads back bit for bit.
#include "foundation/ProfileValues.h"
#include "platform/prefs/PrefStore.h"
#include "support/TestEngine.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static testing_support::TestEngine* e = new testing_support::TestEngine;
    std::string text(reinterpret_cast<const char*>(data), size);
    (*e)->prefs().SetString("Colour", text);
    kestrion::GetColor(**e, "Colour");

    if (size >= 16) {
        engine::Color written;
        std::memcpy(&written, data, 16);
        kestrion::SetColor(**e, "Colour", written);
        engine::Color read = kestrion::GetColor(**e, "Colour");
        if (std::memcmp(&written, &read, 16) != 0) std::abort();
    }
    return 0;
}
