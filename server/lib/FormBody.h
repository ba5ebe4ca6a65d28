// Reading an application/x-www-form-urlencoded request body.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The fields of the body, decoded. Nothing when a field is named twice or an escape is broken:
// such a form is malformed, and guessing which copy was meant would be worse.
std::optional<std::map<std::string, std::string, std::less<>>> ParseFormBody(std::string_view body);

} // namespace server
