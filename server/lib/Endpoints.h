// The paths the game requests, byte for byte, and the used-code form's field names.
#pragma once

#include <string_view>

namespace server {

inline constexpr std::string_view kServerTimePath = "/kestriondata/Gift/InternetTime.php";
inline constexpr std::string_view kGiftCodeListPath = "/kestriondata/Gift/GiftCodes.php";
inline constexpr std::string_view kUseGiftCodePath = "/kestriondata/Gift/UseGiftCode.php";

inline constexpr std::string_view kIsUseField = "IsUsePost";
inline constexpr std::string_view kNameField = "namePost";
inline constexpr std::string_view kValueField = "valuePost";

} // namespace server
