#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "MiniGames/FeedTheAnimals/AnimalType.h"
#include "MiniGames/FeedTheAnimals/FoodData.h"
#include "Onboarding/Transition.h"
#include "Services/Audio/AudioService.h"
#include "UI/Drag/DropLeniency.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/haptics/IHaptics.h"
#include "engine/scene/Ref.h"

namespace app::feed_animals {

class Animal;
class AnimalsContainer;
class FeedAnimalsGameService;
class FeedAnimalsLearning;
class FoodConfig;
class FoodItem;
class FoodItemMover;
class FoodItemsContainer;
class FridgeContainer;

// The feeding game: the bear and the squirrel ask for foods from a fridge of up to four items. The asked-for
// food dropped on the animal asking for it is eaten, the animal asks for another and the fridge refills; a
// food dropped anywhere else shakes back, and its second wrong drop sends it to whichever animal asks for it;
// a thing that is not food dropped on an animal makes it feel sick and jumps away, and one that sits in the
// fridge through two food drops is swapped for something else. Drops are handled one at a time. Once every
// food of the list has been eaten the fridge empties and the reward follows a second later. The tutorial
// plays the first feeding at every start. Each animal's new sound cuts off its previous one.
class FeedAnimalsMiniGameLifeCycle : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, IMiniGameLoopActivity, IMiniGameAnalytics,
                                Transition, FoodItemMover, FoodItemsContainer, AnimalsContainer, FridgeContainer,
                                FeedAnimalsGameService, AudioService, FeedAnimalsLearning, FoodConfig,
                                engine::IHaptics>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;
    static constexpr double FinishDelay = 1.0;
    static constexpr int SkipsBeforeSwap = 2;

    FeedAnimalsMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                 IMiniGameLoopActivity& miniGameLoopActivity, IMiniGameAnalytics& analyticsService,
                                 Transition& viewTransition, FoodItemMover& mover, FoodItemsContainer& itemsContainer,
                                 AnimalsContainer& animalsContainer, FridgeContainer& fridge,
                                 FeedAnimalsGameService& gameService, AudioService& audio,
                                 FeedAnimalsLearning& learning, FoodConfig& foodConfig, engine::IHaptics& haptics);

    MiniGameNames GameName() const override { return MiniGameNames::FeedTheAnimals; }

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;
    engine::Task<> Finish() override;

    void StartRound();
    void OnItemClicked(FoodItem& item);
    // The mover's drop handler: starts the handling and returns.
    void OnItemDropped(FoodItem& item);
    engine::Task<> HandleCorrectFood(FoodItem& item, Animal& animal);
    engine::Task<> HandleWrongFood(FoodItem& item);
    engine::Task<> PlayWrong(FoodItem& item);
    void PlayAnimalSound(AudioName name, Animal& animal);
    void UpdateAnimalRequest(Animal& animal);
    void TryRefillFridge();
    void IncreaseSkipCounters();
    void ReplaceNonEdible(FoodItem& item);

    const FoodData* BearRequest() const { return bearRequest_; }
    const FoodData* SquirrelRequest() const { return squirrelRequest_; }
    int SkipCounter() const { return skipCounter_; }
    std::optional<std::uint64_t> TrackedNonEdible() const { return trackedNonEdible_; }

private:
    engine::Task<> HandleDrop(engine::Ref<FoodItem> dropped);
    using SoundSlots = std::array<SoundClipHandle, 2>;
    // Kept in shared slots: the sound may start after the game has gone.
    static engine::Task<> KeepAnimalSound(AudioService& audio, std::shared_ptr<SoundSlots> slots, AudioName name,
                                          AnimalType animal);
    // Removes the item from the fridge and forgets it as the tracked non-edible one.
    void RemoveFromFridge(FoodItem& item);
    Animal& AnimalAskingFor(FoodItem& item) const;

    FoodItemMover& mover_;
    FoodItemsContainer& itemsContainer_;
    AnimalsContainer& animalsContainer_;
    FridgeContainer& fridge_;
    FeedAnimalsGameService& gameService_;
    AudioService& audio_;
    FeedAnimalsLearning& learning_;
    FoodConfig& foodConfig_;
    engine::IHaptics& haptics_;

    const FoodData* bearRequest_ = nullptr;
    const FoodData* squirrelRequest_ = nullptr;
    int skipCounter_ = 0;
    // By id: a removed item's memory may hold a new item later.
    std::optional<std::uint64_t> trackedNonEdible_;
    std::shared_ptr<SoundSlots> chewingSounds_ = std::make_shared<SoundSlots>();
    std::vector<engine::Subscription> subscriptions_;
    std::vector<engine::Subscription> itemSubscriptions_;
};

}  // namespace app::feed_animals
