/*
 * Builds the sound enumeration and its name table from one list, so a sound's value is also the
 * index of its name. ToString and ParseEnum work through that table, and the question asset's
 * "sound" texts are parsed with it. Values follow position alone: pop_up is 0, take_berry 1, tap
 * 12. A name inserted in the middle raises every later value by one, so a number kept elsewhere
 * would then mean another sound, while a kept name would not.
 */
#pragma once
#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/EnumTable.h"

namespace app {

// Every sound, in value order. A value's name is its load key ("Audio/<Name>", or "Audio/<Name>_<Language>"
// for a voiced line), letter for letter, so the odd spellings stay.
#define BERRYLAND_AUDIO_NAMES(X)                                                                               \
    X(pop_up) X(take_berry) X(Soundback_Sound_loops) X(BeeMove) X(Sparkle) X(TapOnFlower) X(CartoonWin)        \
    X(MenuBack) X(MainScreenHeroChoise) X(SwipeButton) X(wrong_answer) X(correct_choice) X(tap)                \
    X(Spy_games_loop) X(ProgressBAr) X(Fishing) X(TapOnFish) X(PuzzleClick) X(PuzzleWin) X(SmallWin) X(Click)  \
    X(Whoosh) X(Crash) X(Running_Kids_Sound_loops) X(AudioTaleBackground) X(Sound_for_BedTimeStory)            \
    X(FrogJump) X(LeafClick) X(OnboardingTransition) X(OnboardingBackground) X(PickRaspberries1)               \
    X(PickRaspberries2) X(PickRaspberries3) X(Flowers1) X(Flowers2) X(PigsTale) X(PickCarrots3)                \
    X(PickCarrots1) X(PickCarrots2) X(FrogMiniGame2) X(FrogMiniGame3) X(FrogMiniGame1) X(OnboardingMinigame)   \
    X(OnboardinglastScreen) X(ChildYawnTiredMoody) X(InteractivesWhatBunnyEats)                                \
    X(InteractivesWhereLiveBunnies) X(InteractivesWhosJump) X(InteractivesBeeInteractive)                      \
    X(InteractivesRaspberryInteractive) X(BathProgressBar) X(BathCombing) X(BathDrying) X(BathWashing)         \
    X(BathWater) X(BathCurtain) X(HoodTale) X(RaspberryTreasureAppear) X(RaspberryTreasureBg)                  \
    X(RaspberryTreasureBoosterMove) X(RaspberryTreasureCell) X(RaspberryTreasureCollect)                       \
    X(RaspberryTreasureCollectBooster) X(RaspberryTreasureCrush) X(RaspberryTreasureFootStep)                  \
    X(RaspberryTreasureJumpSq) X(RaspberryTreasureLanding) X(RaspberryTreasureSchooter)                        \
    X(RaspberryTreasureRefresh) X(RaspberryTreasureJumpBiber) X(RaspberryTreasureSchooter2) X(PopupShine)      \
    X(PopupAppear) X(OpenLock) X(BathBackground) X(BathFluffy) X(BathHmm) X(BathPajama) X(BathSelect)          \
    X(BathShine) X(BathPomsyHey) X(BathWohoo) X(BathSquirrelHey) X(BathRacoonHey) X(BathBeaverHey) X(Zero)     \
    X(First) X(Second) X(Third) X(Fourth) X(Fifth) X(Sixth) X(Seventh) X(Eighth) X(Ninth)                      \
    X(Feed_the_animals_Bg) X(Feed_wrong) X(Feed_feel_sick) X(Feed_Bear_right) X(Feed_Squirrel_right)           \
    X(Catch_bg_music) X(Catch_right_item) X(Catch_wrong_item)

// Each X(name) becomes "name," with no value given, so the enumerators count up from 0 without
// gaps, as EnumNames requires.
enum class AudioName : std::int32_t { BERRYLAND_AUDIO_NAMES(BERRYLAND_ENUM_VALUE) };

// The general EnumNames template is only declared, so without this specialisation ToString and
// ParseEnum would not compile for AudioName.
template <>
struct EnumNames<AudioName> {
    // The list macro is passed by its bare name and expands only inside BERRYLAND_ENUM_NAMES,
    // where X(tap) becomes the text "tap". The array takes its length from the list, so EnumCount
    // follows when a sound is added.
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_AUDIO_NAMES);
};

}  // namespace app
