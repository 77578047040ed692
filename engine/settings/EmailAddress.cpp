#include "engine/settings/EmailAddress.h"

namespace engine {

bool IsPlainEmailAddress(std::string_view address) {
    if (address.empty() || address.size() > 254) return false;
    constexpr std::string_view forbidden = "?&#%;'\"\\`$<>()[],:";
    size_t at = std::string_view::npos;
    for (size_t i = 0; i < address.size(); ++i) {
        // Unsigned, because where char is signed, bytes from 0x80 up would be negative and fail
        // the control test below; non-ASCII bytes are accepted.
        unsigned char c = static_cast<unsigned char>(address[i]);
        if (c <= 0x20 || c == 0x7f) return false;
        if (forbidden.find(static_cast<char>(c)) != std::string_view::npos) return false;
        if (c == '@') {
            if (at != std::string_view::npos) return false;
            at = i;
        }
    }
    if (at == std::string_view::npos || at == 0 || at + 1 >= address.size()) return false;
    std::string_view domain = address.substr(at + 1);
    size_t dot = domain.find('.');
    return dot != std::string_view::npos && dot != 0 && domain.back() != '.';
}

}  // namespace engine
