#pragma once
#include <cstdint>
#include <string_view>

namespace app {

// The pop-up views. The values are stored in templates and scenes by the buttons that open views, so they
// stay fixed, gaps included.
enum class ViewNames : std::int32_t {
    None = 0,
    Settings = 1,
    Language = 2,
    RateUs = 3,
    Loading = 5,
    InternetConnection = 6,
    SelectActivity = 7,
    GiveFive = 8,
    CartoonPause = 9,
    Continue = 10,
    ParentalGate = 12,
    EmailSend = 14,
};

// The value's name as declared; empty for a value outside the list.
constexpr std::string_view ToString(ViewNames view) {
    switch (view) {
        case ViewNames::None: return "None";
        case ViewNames::Settings: return "Settings";
        case ViewNames::Language: return "Language";
        case ViewNames::RateUs: return "RateUs";
        case ViewNames::Loading: return "Loading";
        case ViewNames::InternetConnection: return "InternetConnection";
        case ViewNames::SelectActivity: return "SelectActivity";
        case ViewNames::GiveFive: return "GiveFive";
        case ViewNames::CartoonPause: return "CartoonPause";
        case ViewNames::Continue: return "Continue";
        case ViewNames::ParentalGate: return "ParentalGate";
        case ViewNames::EmailSend: return "EmailSend";
    }
    return {};
}

}  // namespace app
