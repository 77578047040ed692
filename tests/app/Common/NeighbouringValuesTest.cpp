/*
 * Checks sampled entries of several enums against names and numbers written out by hand. Each row
 * is built by R, which puts the expected pair beside what the enum gives now, and one loop then
 * compares the two halves of each row. The expected half is a literal on purpose: taken from the
 * enum, it would shift along with it and the check would prove nothing.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "Common/AudioName.h"
#include "Common/LevelDifficultyType.h"
#include "MiniGames/MiniGameNames.h"
#include "Services/Analytics/InteractiveObjectActionEvent.h"
#include "Services/Analytics/MainScreenViewEvent.h"
#include "Services/Analytics/OnboardingScreenViewEvent.h"
#include "Services/Audio/SoundSource.h"

using namespace app;

namespace {

// Holds one comparison with the enum's type already removed, so entries of different enums fit in
// one vector.
struct Row {
    std::string_view name;  // as the table holds it
    int value;              // its number, which stored data and scenes use
    // A view, not a copy: the text that ToString returns has to outlive the call, because the loop
    // reads it after the whole table is built.
    std::string_view actualName;
    int actualValue;
};

// The type of e selects the ToString to use, so the same word can stand for different enums:
// "Fishing" is 15 as an AudioName and 10 as a MiniGameNames.
template <typename E>
Row R(std::string_view name, int value, E e) {
    return {name, value, ToString(e), static_cast<int>(e)};
}

}  // namespace

// The values the cartoons, the map, the onboarding and the later games take from the app's tables: a shifted
// entry would play the wrong sound, load the wrong game or report the wrong screen.
TEST(NeighbouringValues, TablesHoldTheNumbersAndNamesTheLaterGamesUse) {
    using A = AudioName;
    using G = MiniGameNames;
    using M = MainScreenViewEvent::Values;
    using O = OnboardingScreenViewEvent::Values;
    using I = InteractiveObjectActionEvent::Values;
    // Names are compared letter by letter, so the capitals in "ProgressBAr" and the underscores in
    // "Sound_for_BedTimeStory" are part of the key. Numbers begin again with each enum, which is
    // why 0 appears as Default, Easy, fribo_1, welcome_screen and play_fribo. Numbers left out,
    // such as 11 to 13 of AudioName, are not checked here. To add an entry, write its stored name
    // and number by hand.
    const std::vector<Row> rows{
        R("wrong_answer", 10, A::wrong_answer), R("ProgressBAr", 14, A::ProgressBAr), R("Fishing", 15, A::Fishing),
        R("TapOnFish", 16, A::TapOnFish), R("SmallWin", 19, A::SmallWin), R("Click", 20, A::Click),
        R("AudioTaleBackground", 24, A::AudioTaleBackground), R("Sound_for_BedTimeStory", 25, A::Sound_for_BedTimeStory),
        R("FrogJump", 26, A::FrogJump), R("OnboardingBackground", 29, A::OnboardingBackground),
        R("PigsTale", 35, A::PigsTale), R("FrogMiniGame3", 40, A::FrogMiniGame3), R("FrogMiniGame1", 41, A::FrogMiniGame1),
        R("ChildYawnTiredMoody", 44, A::ChildYawnTiredMoody), R("BathProgressBar", 50, A::BathProgressBar),
        R("BathCombing", 51, A::BathCombing), R("BathDrying", 52, A::BathDrying), R("BathWashing", 53, A::BathWashing),
        R("BathWater", 54, A::BathWater), R("BathCurtain", 55, A::BathCurtain), R("HoodTale", 56, A::HoodTale),
        R("BathFluffy", 75, A::BathFluffy), R("BathHmm", 76, A::BathHmm), R("BathPajama", 77, A::BathPajama),
        R("BathShine", 79, A::BathShine), R("BathPomsyHey", 80, A::BathPomsyHey), R("BathWohoo", 81, A::BathWohoo),
        R("BathSquirrelHey", 82, A::BathSquirrelHey), R("BathRacoonHey", 83, A::BathRacoonHey),
        R("BathBeaverHey", 84, A::BathBeaverHey), R("Zero", 85, A::Zero), R("Fifth", 90, A::Fifth), R("Ninth", 94, A::Ninth),
        R("Feed_wrong", 96, A::Feed_wrong), R("Feed_feel_sick", 97, A::Feed_feel_sick),
        R("Feed_Bear_right", 98, A::Feed_Bear_right), R("Feed_Squirrel_right", 99, A::Feed_Squirrel_right),
        R("Catch_right_item", 101, A::Catch_right_item), R("Catch_wrong_item", 102, A::Catch_wrong_item),
        R("Default", 0, SoundSource::Default), R("MainMenu", 3, SoundSource::MainMenu), R("MiniGame", 4, SoundSource::MiniGame),
        R("Frog", 1, G::Frog), R("GrabTheLeaves", 4, G::GrabTheLeaves), R("Memories", 5, G::Memories), R("Forms", 8, G::Forms),
        R("Fishing", 10, G::Fishing), R("PickCarrots", 12, G::PickCarrots), R("Forms2", 13, G::Forms2),
        R("Memories2", 14, G::Memories2), R("Bath", 16, G::Bath), R("Bath2", 18, G::Bath2),
        R("MissingElement", 19, G::MissingElement), R("FindNumbers", 20, G::FindNumbers), R("ColorSort", 21, G::ColorSort),
        R("SizeSort", 22, G::SizeSort), R("FeedTheAnimals", 23, G::FeedTheAnimals), R("CatchFood", 24, G::CatchFood),
        R("Easy", 0, LevelDifficultyType::Easy), R("Medium", 1, LevelDifficultyType::Medium),
        R("Hard", 2, LevelDifficultyType::Hard),
        R("fribo_1", 0, M::fribo_1), R("bedtime_story_2", 5, M::bedtime_story_2), R("inProgressScreen", 6, M::inProgressScreen),
        R("welcome_screen", 0, O::welcome_screen), R("carrot_game", 3, O::carrot_game), R("bedtime_screen", 4, O::bedtime_screen),
        R("play_fribo", 0, I::play_fribo), R("book", 6, I::book), R("carrot_basket", 10, I::carrot_basket),
        R("vegetable_garden", 12, I::vegetable_garden),
    };
    // EXPECT lets the loop go on after a failure, so one run lists each row that has shifted, not
    // just the first.
    for (const Row& r : rows) {
        // Each message prints the half that is not being compared: a wrong name is reported with
        // its number, and a wrong number with its name.
        EXPECT_EQ(r.actualName, r.name) << "value " << r.value;
        EXPECT_EQ(r.actualValue, r.value) << r.name;
    }
}
