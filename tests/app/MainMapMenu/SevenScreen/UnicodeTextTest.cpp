/*
 * Checks the letter search and the trimming of UTF-8 text with tables of strings from several
 * scripts, including malformed byte sequences, which must neither count as letters nor be trimmed
 * away.
 */
#include <gtest/gtest.h>

#include <string>

#include "MainMapMenu/Screens/SevenScreen/UnicodeText.h"

namespace app::testing {
namespace {

TEST(UnicodeTextTest, ALetterOfAnyScriptCountsAndNothingElseDoes) {
    struct Case {
        const char* name;
        std::string text;
        bool letter;
    };
    // The overlong forms matter because a careless decoder would accept them: C1 81 yields (1 <<
    // 6) + 1 = 0x41, the letter A. In the last case E2 82 announces a third byte that never comes,
    // and the letter after it must not be swallowed as that byte.
    const Case cases[] = {
        {"Greek", "λ", true},
        {"Arabic", "فكرة", true},
        {"Devanagari", "विचार", true},
        {"Han", "中", true},
        {"Hangul", "한", true},
        {"a letter past the basic plane", "\U00010400", true},
        {"a modifier letter", "\u02B0", true},
        {"digits of other scripts", "\u0663\u0967", false},
        {"a combining accent alone", "\u0301", false},
        {"symbols and marks", "© ™ ° ½ € — «»", false},
        {"a cut-off sequence", "\xD0", false},
        {"an overlong 'A'", "\xC1\x81", false},
        {"an overlong 'A' in three bytes", "\xE0\x81\x81", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"stray continuation bytes", "\x80\xBF", false},
        {"a letter after a broken sequence", "\xE2\x82" "a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnicodeText::ContainsLetter(c.text), c.letter);
    }
}

TEST(UnicodeTextTest, TrimRemovesUnicodeWhiteSpaceAtBothEndsOnly) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    // Inner white space stays, as the double space in "two  words" shows, and a text of nothing
    // but white space becomes empty.
    const Case cases[] = {
        {"", ""},
        {" \t\r\n", ""},
        {"\u00A0\u3000idea\u2028\u0085", "idea"},
        {"  two  words ", "two  words"},
        {"\n\u2003Жабка\u202F", "Жабка"},
        // A broken sequence at an end is not white space, nor is a zero-width joiner.
        {" idea\xD0 ", "idea\xD0"},
        {"\u200Dx ", "\u200Dx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UnicodeText::Trim(c.text), c.trimmed);
    }
}

}  // namespace
}  // namespace app::testing
