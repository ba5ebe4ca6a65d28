// The access log line written for every request.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// "2024-03-01T12:00:00 127.0.0.1 GET /path 200 19": local time, client, request, status and
// body size. Control characters from the request are replaced, so a path cannot forge lines.
std::string FormatAccessLogLine(std::string_view address, std::string_view method,
                                std::string_view path, int status, size_t bodyBytes);

} // namespace server
