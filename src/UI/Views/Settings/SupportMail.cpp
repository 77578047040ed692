/*
 * Builds a mailto link in steps: Open adds the device facts to the text, Compose percent-encodes
 * subject and body and joins them to the address, and the device opens the result.
 */
#include "UI/Views/Settings/SupportMail.h"

#include <cctype>

#include "Platform/IDevice.h"

namespace app {

std::string SupportMail::PercentEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // An encoded byte takes three characters, so this covers the worst case without growing.
    out.reserve(text.size() * 3);
    // Unsigned, since std::isalnum must not get a negative value and c >> 4 has to stay within 0
    // to 15.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            // A line break, byte 0x0A, becomes %0A: 0x0A >> 4 is 0 and 0x0A & 0x0F is 10, the
            // digit A.
            out.push_back('%');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 0x0F]);
        }
    }
    return out;
}

std::string SupportMail::Compose(std::string_view address, std::string_view subject, std::string_view body) {
    return "mailto:" + std::string(address) + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

std::string SupportMail::WithDeviceFacts(std::string_view body, std::string_view appVersion,
                                         std::string_view deviceModel, std::string_view osName) {
    std::string out(body);
    out += "\n\n\n";
    out += appVersion;
    out += "\n";
    out += deviceModel;
    out += "\n";
    out += osName;
    return out;
}

bool SupportMail::Open(IDevice& device, std::string_view address, std::string_view subject, std::string_view text) {
    std::string body = WithDeviceFacts(text, device.AppVersion(), device.DeviceModel(), device.OsName());
    return device.OpenURL(Compose(address, subject, body));
}

}  // namespace app
