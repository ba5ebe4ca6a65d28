// The server's form body parser: any body is parsed or refused without a crash, and every form
// the game's own encoder writes parses back to the same fields.
#include "platform/http/FormEncoding.h"
#include "server/lib/FormBody.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    server::ParseFormBody(body);

    // The same bytes as fields: "name\0value\0" pairs, names distinct.
    http::FormFields fields;
    std::set<std::string> names;
    size_t start = 0;
    while (start < body.size()) {
        size_t split = body.find('\0', start);
        if (split == std::string::npos) break;
        size_t end = body.find('\0', split + 1);
        std::string name = body.substr(start, split - start);
        std::string value =
            body.substr(split + 1, end == std::string::npos ? end : end - split - 1);
        start = end == std::string::npos ? body.size() : end + 1;
        if (names.insert(name).second) fields.emplace_back(name, value);
    }
    auto parsed = server::ParseFormBody(http::EncodeForm(fields));
    if (!parsed || parsed->size() != fields.size()) std::abort();
    for (const auto& [name, value] : fields) {
        auto it = parsed->find(name);
        if (it == parsed->end() || it->second != value) std::abort();
    }
    return 0;
}
