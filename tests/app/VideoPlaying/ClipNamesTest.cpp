/*
 * Pins the clip enum's size, a sample of its names and numbers, and its conversion to and from
 * text.
 */
#include <gtest/gtest.h>

#include "Common/ClipNames.h"

using app::ClipNames;

// The names are file stems, so every value's name and number must be exactly as the stored files have it.
TEST(ClipNames, NamesAndValuesMatchTheStoredClips) {
    EXPECT_EQ(app::EnumCount<ClipNames>(), 28u);
    const std::pair<ClipNames, const char*> keys[] = {
        {ClipNames::None, "None"},
        {ClipNames::Onboarding3, "Onboarding3"},
        {ClipNames::Fribi_1, "Fribi_1"},
        {ClipNames::Pomsy_1, "Pomsy_1"},
        {ClipNames::Interactive_WhoEatsRaspberries_1, "Interactive_WhoEatsRaspberries_1"},
        {ClipNames::Interactive_WhereDoesTheBeeLive_1, "Interactive_WhereDoesTheBeeLive_1"},
        {ClipNames::Interactive_AnimalThatCanJump_1, "Interactive_AnimalThatCanJump_1"},
        {ClipNames::Interactive_SelectWhatBunniesEat_1, "Interactive_SelectWhatBunniesEat_1"},
        {ClipNames::Interactive_SelectTheBestLocationForTheBunny_3, "Interactive_SelectTheBestLocationForTheBunny_3"},
    };
    // Runs parallel to keys, so both lists must change together. The samples are spread over the
    // range to catch a shift: with implicit numbering, a clip inserted just before number 13 would
    // move that one to 14 and the later ones with it.
    const int numbers[] = {0, 3, 4, 9, 13, 16, 19, 22, 27};
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(static_cast<int>(keys[i].first), numbers[i]) << keys[i].second;
        EXPECT_EQ(app::ToString(keys[i].first), keys[i].second);
        EXPECT_EQ(app::ParseEnum<ClipNames>(keys[i].second), keys[i].first);
    }
    // Valid numbers run from 0 to 27, so 28 is the first one outside and gives empty text.
    EXPECT_EQ(app::ToString(static_cast<ClipNames>(28)), "");
    // Parsing is case-sensitive, and an unknown name gives no value.
    EXPECT_FALSE(app::ParseEnum<ClipNames>("fribi_1").has_value());
}
