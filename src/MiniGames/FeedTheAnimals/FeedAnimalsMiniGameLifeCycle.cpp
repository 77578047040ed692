#include "MiniGames/FeedTheAnimals/FeedAnimalsMiniGameLifeCycle.h"

#include "MiniGames/FeedTheAnimals/Animal.h"
#include "MiniGames/FeedTheAnimals/AnimalsContainer.h"
#include "MiniGames/FeedTheAnimals/FeedAnimalsGameService.h"
#include "MiniGames/FeedTheAnimals/FeedAnimalsLearning.h"
#include "MiniGames/FeedTheAnimals/FoodConfig.h"
#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "MiniGames/FeedTheAnimals/FoodItemMover.h"
#include "MiniGames/FeedTheAnimals/FoodItemsContainer.h"
#include "MiniGames/FeedTheAnimals/FridgeContainer.h"
#include "engine/tasks/Delay.h"

namespace app::feed_animals {

FeedAnimalsMiniGameLifeCycle::FeedAnimalsMiniGameLifeCycle(
    AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, IMiniGameLoopActivity& miniGameLoopActivity,
    IMiniGameAnalytics& analyticsService, Transition& viewTransition, FoodItemMover& mover,
    FoodItemsContainer& itemsContainer, AnimalsContainer& animalsContainer, FridgeContainer& fridge,
    FeedAnimalsGameService& gameService, AudioService& audio, FeedAnimalsLearning& learning, FoodConfig& foodConfig,
    engine::IHaptics& haptics)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      mover_(mover),
      itemsContainer_(itemsContainer),
      animalsContainer_(animalsContainer),
      fridge_(fridge),
      gameService_(gameService),
      audio_(audio),
      learning_(learning),
      foodConfig_(foodConfig),
      haptics_(haptics) {}

void FeedAnimalsMiniGameLifeCycle::Initialize() {
    itemsContainer_.Factory().Setup(foodConfig_.FoodItemTemplate());
    subscriptions_.push_back(itemsContainer_.Factory().OnCreate.Subscribe([this](FoodItem& item) {
        itemSubscriptions_.push_back(item.OnClick.Subscribe([this](FoodItem& pressed) { OnItemClicked(pressed); }));
    }));
    subscriptions_.push_back(mover_.OnDropped.Subscribe([this](FoodItem& item) { OnItemDropped(item); }));
    Start().Forget();
}

void FeedAnimalsMiniGameLifeCycle::Dispose() {
    subscriptions_.clear();
    itemSubscriptions_.clear();
    // The pooled sounds outlive the scene: nothing of this game keeps playing after it.
    for (auto& clip : *chewingSounds_) {
        clip.Stop();
        clip = {};
    }
    DefaultMiniGameLifeCycle::Dispose();
}

engine::Task<> FeedAnimalsMiniGameLifeCycle::Start() {
    DefaultMiniGameLifeCycle::Start().Forget();
    StartRound();
    mover_.SetBlock(true);
    co_await animalsContainer_.Setup();
    FeedAnimalsLearning::CorrectMove correctMove = [this](FoodItem& item) -> engine::Task<> {
        return HandleCorrectFood(item, AnimalAskingFor(item));
    };
    learning_.SetCorrectMoveAction(std::move(correctMove));
    co_await learning_.Play(true);
    if (!IsFinishing()) mover_.SetBlock(false);
}

Animal& FeedAnimalsMiniGameLifeCycle::AnimalAskingFor(FoodItem& item) const {
    if (Animal* under = animalsContainer_.GetAnimalUnderItem(item)) return *under;
    Animal& bear = animalsContainer_.Bear();
    if (item.Data() && bear.IsCorrect(item.Data()->Type)) return bear;
    return animalsContainer_.Squirrel();
}

void FeedAnimalsMiniGameLifeCycle::StartRound() {
    bearRequest_ = gameService_.GetNextRequest({});
    FeedAnimalsGameService::Foods exclude;
    if (bearRequest_) exclude.push_back(bearRequest_);
    squirrelRequest_ = gameService_.GetNextRequest(exclude);
    animalsContainer_.SetRequests(bearRequest_, squirrelRequest_);
    fridge_.Clear();
    fridge_.Init(gameService_.GenerateInitialFridge(bearRequest_, squirrelRequest_));
}

void FeedAnimalsMiniGameLifeCycle::OnItemClicked(FoodItem& item) {
    if (mover_.Block()) return;
    audio_.Play(AudioName::Click, SoundSource::MiniGame).Forget();
    mover_.Drag(item);
}

void FeedAnimalsMiniGameLifeCycle::OnItemDropped(FoodItem& item) { HandleDrop(engine::Ref<FoodItem>(&item)).Forget(); }

engine::Task<> FeedAnimalsMiniGameLifeCycle::HandleDrop(engine::Ref<FoodItem> dropped) {
    FoodItem* item = dropped.Get();
    if (!item || mover_.Block()) co_return;
    mover_.SetBlock(true);
    Animal* animal = animalsContainer_.GetAnimalUnderItem(*item);
    bool edible = item->Data() && item->Data()->IsEdible;
    if (edible) {
        IncreaseSkipCounters();
        if (animal && animal->IsCorrect(item->Data()->Type)) {
            item->Leniency().Judge(true);
            co_await HandleCorrectFood(*item, *animal);
        } else {
            co_await HandleWrongFood(*item);
        }
    } else if (!animal) {
        co_await mover_.MoveToStart(*item);
    } else {
        PlayAnimalSound(AudioName::Feed_feel_sick, *animal);
        animal->PlayNonEdible();
        co_await item->PlayWrongAnimation();
        co_await item->JumpAway();
        RemoveFromFridge(*item);
        TryRefillFridge();
    }
    if (!IsFinishing()) mover_.SetBlock(false);
}

engine::Task<> FeedAnimalsMiniGameLifeCycle::HandleCorrectFood(FoodItem& item, Animal& animal) {
    engine::Ref<FoodItem> fed(&item);
    PlayAnimalSound(animal.Type() == AnimalType::Bear ? AudioName::Feed_Bear_right : AudioName::Feed_Squirrel_right,
                    animal);
    co_await mover_.MoveToAnimal(item, animal);
    co_await item.PlayRightAnimation();
    animal.PlayEat();
    gameService_.MarkAsUsed(item.Data());
    if (FoodItem* still = fed.Get()) RemoveFromFridge(*still);
    UpdateAnimalRequest(animal);
    TryRefillFridge();
    if (gameService_.IsGameFinished()) co_await Finish();
}

engine::Task<> FeedAnimalsMiniGameLifeCycle::HandleWrongFood(FoodItem& item) {
    if (item.Leniency().Judge(false) == DropLeniency::Verdict::Refused) {
        co_await PlayWrong(item);
        co_return;
    }
    Animal* target = nullptr;
    FoodType type = item.Data()->Type;
    if (animalsContainer_.Bear().IsCorrect(type)) {
        target = &animalsContainer_.Bear();
    } else if (animalsContainer_.Squirrel().IsCorrect(type)) {
        target = &animalsContainer_.Squirrel();
    }
    if (target) {
        co_await HandleCorrectFood(item, *target);
    } else {
        // Nobody asks for it: it stays a second wrong drop, so its next one is carried too.
        item.Leniency().KeepForced();
        co_await PlayWrong(item);
    }
}

engine::Task<> FeedAnimalsMiniGameLifeCycle::PlayWrong(FoodItem& item) {
    if (Animal* animal = animalsContainer_.GetAnimalUnderItem(item)) {
        animal->PlaySad();
        PlayAnimalSound(AudioName::Feed_wrong, *animal);
    }
    haptics_.Play(engine::HapticPreset::Soft);
    co_await item.PlayWrongAnimation();
    co_await mover_.MoveToStart(item);
}

void FeedAnimalsMiniGameLifeCycle::PlayAnimalSound(AudioName name, Animal& animal) {
    KeepAnimalSound(audio_, chewingSounds_, name, animal.Type()).Forget();
}

engine::Task<> FeedAnimalsMiniGameLifeCycle::KeepAnimalSound(AudioService& audio, std::shared_ptr<SoundSlots> slots,
                                                             AudioName name, AnimalType animal) {
    auto index = static_cast<size_t>(animal);
    // A stale handle (its pooled clip serves another sound now) stops nothing.
    if ((*slots)[index].Active()) (*slots)[index].Stop();
    (*slots)[index] = {};
    SoundClipHandle clip = co_await audio.Play(name, SoundSource::MiniGame);
    (*slots)[index] = clip;
}

void FeedAnimalsMiniGameLifeCycle::UpdateAnimalRequest(Animal& animal) {
    bool bear = animal.Type() == AnimalType::Bear;
    FeedAnimalsGameService::Foods exclude;
    if (const FoodData* other = bear ? squirrelRequest_ : bearRequest_) exclude.push_back(other);
    const FoodData* request = gameService_.GetNextRequest(exclude);
    (bear ? bearRequest_ : squirrelRequest_) = request;
    if (request && !gameService_.IsGameFinished()) animal.SetRequest(*request);
}

void FeedAnimalsMiniGameLifeCycle::TryRefillFridge() {
    while (fridge_.Count() <= 3) {
        const FoodData* data = gameService_.GenerateRefill(fridge_.GetCurrentData(), bearRequest_, squirrelRequest_,
                                                           fridge_.NonEdibleCount());
        if (!data) break;
        fridge_.RefillOne(*data);
    }
}

void FeedAnimalsMiniGameLifeCycle::IncreaseSkipCounters() {
    FoodItem* first = nullptr;
    for (FoodItem* item : fridge_.GetAllItems()) {
        if (item->Data() && !item->Data()->IsEdible) {
            first = item;
            break;
        }
    }
    if (!first) {
        trackedNonEdible_.reset();
        skipCounter_ = 0;
    } else if (trackedNonEdible_ != first->Id()) {
        trackedNonEdible_ = first->Id();
        skipCounter_ = 1;
    } else if (++skipCounter_ >= SkipsBeforeSwap) {
        ReplaceNonEdible(*first);
        trackedNonEdible_.reset();
        skipCounter_ = 0;
    }
}

void FeedAnimalsMiniGameLifeCycle::ReplaceNonEdible(FoodItem& item) {
    RemoveFromFridge(item);
    const FoodData* data = gameService_.GenerateRefill(fridge_.GetCurrentData(), bearRequest_, squirrelRequest_,
                                                       fridge_.NonEdibleCount());
    if (data) fridge_.RefillOne(*data);
}

void FeedAnimalsMiniGameLifeCycle::RemoveFromFridge(FoodItem& item) {
    if (trackedNonEdible_ == item.Id()) {
        trackedNonEdible_.reset();
        skipCounter_ = 0;
    }
    fridge_.Remove(item);
}

engine::Task<> FeedAnimalsMiniGameLifeCycle::Finish() {
    mover_.SetBlock(true);
    fridge_.Clear();
    co_await engine::Delay(FinishDelay, Token());
    co_await DefaultMiniGameLifeCycle::Finish();
}

}  // namespace app::feed_animals
