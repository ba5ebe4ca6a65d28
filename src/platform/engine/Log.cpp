// Log lines go to the captured list and, unless silenced, to stderr.
#include "platform/engine/Log.h"

#include <cstdio>

namespace engine {

void Log::Write(Level level, std::string_view line) {
    lines_.emplace_back(line);
    if (!echo_) return;
    const char* prefix = level == Level::Error     ? "error: "
                         : level == Level::Warning ? "warning: "
                                                   : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

} // namespace engine
