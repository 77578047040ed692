#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace app {

// What the suggestion box needs to know about typed UTF-8 text. Decoding is strict (RFC 3629): an overlong
// form, a surrogate, a value past U+10FFFF, a stray continuation byte or a cut-off sequence is malformed, and
// a malformed sequence is never a letter nor white space.
struct UnicodeText {
    // The code point starting at `at`, moving `at` past it; a malformed sequence gives nothing and moves `at`
    // past its first byte only, so decoding resumes at the next byte.
    static std::optional<char32_t> Next(std::string_view text, size_t& at);

    // A letter of any script: general category Lu, Ll, Lt, Lm or Lo (Unicode 14).
    static bool IsLetter(char32_t codePoint);
    // The Unicode White_Space set (ASCII blanks and line breaks, NEL, no-break and the other wide spaces).
    static bool IsWhiteSpace(char32_t codePoint);

    static bool ContainsLetter(std::string_view text);
    // `text` without the white space at either end.
    static std::string_view Trim(std::string_view text);
};

}  // namespace app
