// Writing the gift code list records.
#include "GiftCodeList.h"

namespace server {

std::string FormatGiftCodeList(const std::vector<GiftCode>& codes) {
    std::string text;
    for (const GiftCode& code : codes) {
        text += "IsUse:";
        text += code.used ? '1' : '0';
        text += "|Name:" + code.name + "|Value:" + std::to_string(code.value) + ";";
    }
    return text;
}

} // namespace server
