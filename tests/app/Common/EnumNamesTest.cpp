/*
 * Pins chosen entries of the app's enum tables as pairs of text and number, then checks that
 * parsing turns the text back into the value. A pair fails when either half moves, so a renumbered
 * entry is caught even if its text is still right.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "ApplicationStateMachine/ApplicationState.h"
#include "Common/CartoonNames.h"
#include "MiniGames/MiniGameNames.h"
#include "Services/Audio/SoundSource.h"
#include "Services/Language/Language.h"
#include "Services/SceneLoad/Scenes.h"

using namespace app;

// The names are stored keys and scene names: a shifted table would load the wrong scene or game.
TEST(EnumNames, ValuesAndNamesMatchTheirTables) {
    EXPECT_EQ(ToString(ApplicationState::GameSwitchState), "GameSwitchState");
    EXPECT_EQ(static_cast<int>(ApplicationState::GameSwitchState), 6);
    EXPECT_EQ(ToString(Scenes::TechnicalScene), "TechnicalScene");
    EXPECT_EQ(static_cast<int>(Scenes::TechnicalScene), 5);
    EXPECT_EQ(ToString(MiniGameNames::PickCarrots), "PickCarrots");
    EXPECT_EQ(static_cast<int>(MiniGameNames::PickCarrots), 12);
    EXPECT_EQ(ToString(MiniGameNames::CatchFood), "CatchFood");
    EXPECT_EQ(static_cast<int>(MiniGameNames::CatchFood), 24);
    EXPECT_EQ(ToString(SoundSource::MiniGame), "MiniGame");
    EXPECT_EQ(static_cast<int>(SoundSource::MiniGame), 4);
    EXPECT_EQ(ToString(CartoonNames::PomsyPart3), "PomsyPart3");
    EXPECT_EQ(static_cast<int>(CartoonNames::PomsyPart3), 7);
    // Compares the whole list in order, so a language added, dropped or moved fails here.
    EXPECT_EQ(AllValues<Language>(), (std::vector<Language>{Language::EN, Language::UK, Language::ES}));
    // A number that belongs to no language, here 3, must give empty text.
    EXPECT_EQ(ToString(static_cast<Language>(3)), "");
}

TEST(EnumNames, ParseIsExactUnlessAskedToIgnoreCase) {
    EXPECT_EQ(ParseEnum<Language>("UK"), Language::UK);
    EXPECT_EQ(ParseEnum<Language>("uk"), std::nullopt);
    EXPECT_EQ(ParseEnum<Language>("uk", true), Language::UK);
    EXPECT_EQ(ParseEnum<Language>("Klingon", true), std::nullopt);
    // Round trip through each game's text: if two games shared a name, the parse could give back
    // just one of them and the other would fail.
    for (auto game : AllValues<MiniGameNames>()) EXPECT_EQ(ParseEnum<MiniGameNames>(ToString(game)), game);
}
