#pragma once
#include <string>
#include <string_view>

namespace app {

class IDevice;

// The mails to the app's makers: "mailto:<address>?subject=<subject>&body=<body>", with the subject and
// the body percent-encoded byte by byte (UTF-8 and line breaks included), so no text typed or translated
// can add fields to the mail or end it early.
struct SupportMail {
    static constexpr const char* HeaderKey = "SupportHeader";
    static constexpr const char* BodyKey = "SupportBody";

    static std::string Compose(std::string_view address, std::string_view subject, std::string_view body);
    // Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as %XX.
    static std::string PercentEncode(std::string_view text);
    // The body followed by three line breaks, then the app version, the device model and the operating
    // system on lines of their own.
    static std::string WithDeviceFacts(std::string_view body, std::string_view appVersion,
                                       std::string_view deviceModel, std::string_view osName);
    // Hands the mail with `text` and the device's facts to the mail application; false when it was refused.
    static bool Open(IDevice& device, std::string_view address, std::string_view subject, std::string_view text);
};

}  // namespace app
