/*
 * Checks the name tables of two enums: their sizes, some fixed numbers, and that names turn into
 * values and back, with an unknown name giving no value.
 */
#include <gtest/gtest.h>

#include "Common/LevelDifficultyType.h"
#include "Common/MiniGameNames.h"

namespace app {
namespace {

TEST(GameNames, TablesMatchTheDeclaredValuesAndParseBack) {
    EXPECT_EQ(EnumCount<MiniGameNames>(), 25u);
    // The count of 25 includes None, so 24 is the last number when counting from 0.
    EXPECT_EQ(static_cast<int>(MiniGameNames::CatchFood), 24);
    EXPECT_EQ(static_cast<int>(MiniGameNames::MissingElement), 19);
    EXPECT_EQ(ToString(MiniGameNames::RaspberryTreasure2), "RaspberryTreasure2");
    for (auto g : AllValues<MiniGameNames>()) EXPECT_EQ(ParseEnum<MiniGameNames>(ToString(g)), g);
    EXPECT_FALSE(ParseEnum<MiniGameNames>("Chess").has_value());

    EXPECT_EQ(EnumCount<LevelDifficultyType>(), 3u);
    EXPECT_EQ(ToString(LevelDifficultyType::Hard), "Hard");
    EXPECT_EQ(ParseEnum<LevelDifficultyType>("Medium"), LevelDifficultyType::Medium);
}

}  // namespace
}  // namespace app
