/*
 * Plays one demonstration drag as a chain of timed steps, with the helping hand running beside it
 * as its own sequence. DoPlay checks its lists, shows the pieces, starts the hand without waiting
 * for it, and moves the item once the delay has passed. The two sides meet in helpHandDetach_: the
 * hand stays attached to the item until the flag turns true.
 */
#include "MiniGames/ColorSort/ColorSortLearning.h"

#include <stdexcept>

#include "MiniGames/ColorSort/Character.h"
#include "MiniGames/ColorSort/ColorItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app::color_sort {

void ColorSortLearning::Construct(ISaveLoadService& saveLoadService, IHelpHand& helpHandService,
                                  ISoundPlayer& audio) {
    MiniGameLearning::Construct(saveLoadService);
    helpHandService_ = &helpHandService;
    audio_ = &audio;
}

void ColorSortLearning::SetTutorialActive(bool active) {
    for (auto* item : colorItems) item->GetGameObject().SetActive(active);
    for (auto* character : characters) character->GetGameObject().SetActive(active);
}

engine::Task<> ColorSortLearning::DoPlay() {
    // This check and the character search come before anything is shown, so a throw leaves the
    // pieces as they were.
    if (colorItems.size() < 2) throw std::logic_error("the sorting tutorial needs two items");
    ColorItem& item = *colorItems[1];
    Character* character = nullptr;
    for (auto* c : characters) {
        if (c->Type() == item.Type()) {
            character = c;
            break;
        }
    }
    if (!character) throw std::logic_error("the sorting tutorial has no character for its item");

    SetTutorialActive(true);
    if (blur) blur->Show().Forget();
    // Reset before the hand starts, because an earlier play leaves it true and the hand would let
    // go at once.
    helpHandDetach_ = false;
    ShowHelpHand(item);
    // The hand's fade-in gets the same duration, 2 s by default, so the click sounds as the fade
    // ends.
    co_await engine::Delay(helpHandShowDuration, DestroyToken());
    // The hand's tap.
    audio_->Play("Click", SoundSource::MiniGame);
    co_await MoveToCharacter(item, *character);
    item.PlayRightAnimation();
    audio_->Play("SmallWin", SoundSource::MiniGame);
    helpHandDetach_ = true;
    if (blur) blur->Hide().Forget();
    // Gives the hand a frame to see the flag while the item it is attached to is still active.
    co_await engine::NextFrame(DestroyToken());
    SetTutorialActive(false);
}

void ColorSortLearning::ShowHelpHand(ColorItem& item) {
    HelpHandSequence sequence(item.GetTransform().Position());
    sequence.OnLayer("MiniGame")
        .InSortingOrder(3)
        .Show(helpHandShowDuration)
        .Click()
        .AttachTo(item.GetGameObject(), [this] { return helpHandDetach_; }, {0.0f, 0.0f, 0.0f});
    helpHandService_->PlaySequence(std::move(sequence), DestroyToken()).Forget();
}

engine::Task<> ColorSortLearning::MoveToCharacter(ColorItem& item, Character& character) {
    // The target is read once at the start, so the character has to stand still for the whole
    // glide.
    auto move = engine::MoveTo(item.GetTransform(), character.ItemAnchor().GetTransform().Position(), MoveDuration);
    move.SetEase(engine::Ease::OutQuad).SetLink(item.GetGameObject());
    co_await move.Await(DestroyToken());
}

}  // namespace app::color_sort
