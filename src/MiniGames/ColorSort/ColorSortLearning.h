#pragma once
#include <vector>

#include "MiniGames/Blur.h"
#include "MiniGames/IHelpHand.h"
#include "MiniGames/ISoundPlayer.h"
#include "MiniGames/MiniGameLearning.h"
#include "engine/di/Deps.h"

namespace app::color_sort {

class Character;
class ColorItem;

// The sorting tutorial, on its own items and characters (hidden outside it): under the overlay the hand
// fades in on the second item and taps it, the item glides to its character and fades out with the win
// sound, and everything of the tutorial is hidden again. Both sorting entries share its name.
class ColorSortLearning : public MiniGameLearning {
public:
    using ConstructInject = engine::Deps<ISaveLoadService, IHelpHand, ISoundPlayer>;
    static constexpr float MoveDuration = 1.0f;

    std::vector<ColorItem*> colorItems;
    std::vector<Character*> characters;
    Blur* blur = nullptr;
    float helpHandShowDuration = 2.0f;

    void Construct(ISaveLoadService& saveLoadService, IHelpHand& helpHandService, ISoundPlayer& audio);

    MiniGameNames GameName() const override { return MiniGameNames::ColorSort; }

protected:
    engine::Task<> DoPlay() override;

private:
    void SetTutorialActive(bool active);
    void ShowHelpHand(ColorItem& item);
    engine::Task<> MoveToCharacter(ColorItem& item, Character& character);

    IHelpHand* helpHandService_ = nullptr;
    ISoundPlayer* audio_ = nullptr;
    bool helpHandDetach_ = false;
};

}  // namespace app::color_sort
