#pragma once
#include <string_view>

namespace engine {

// True for a plain mail address: one '@' with text on both sides, a dot in the domain, at most 254
// characters, and none of the characters that would change a mailto: URL or a command line (spaces,
// controls, ?&#%;'"\`$ and angle brackets). Addresses from outside (settings, remote values) are checked
// with this before they are put into a URL.
bool IsPlainEmailAddress(std::string_view address);

}  // namespace engine
