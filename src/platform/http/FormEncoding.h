// The body of an application/x-www-form-urlencoded POST.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace http {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// "name=value&name=value" in the given order; everything but letters, digits and "-._~" is
// percent-escaped, so values may hold "&", "=", spaces or any bytes.
std::string EncodeForm(const FormFields& fields);

} // namespace http
