#pragma once
#include <functional>
#include <string>
#include <vector>

#include "MiniGames/Fishing/FishSpritesContainer.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/scene/Component.h"

namespace app::fishing {

class Fish;

// Makes the sea's fish from the template, each of a type drawn from those not handed out yet and not in the
// sea, so the fish of a game differ until every type has been used; then the list starts again with every
// type. Only when every type is swimming does a fish repeat a type in the sea, with the error line "There is
// no available fishes".
class FishFactory : public engine::Component, public engine::IInitializable {
public:
    using ConstructInject = engine::Deps<FishSpritesContainer, IRandomGenerator>;
    using Interfaces = engine::Types<engine::IInitializable>;
    using FishTemplate = std::function<Fish&(engine::GameObject& parent)>;

    FishTemplate fishTemplate;
    engine::GameObject* fishesParent = nullptr;
    // Kept as scene data; the list's refill uses every sprite instead.
    int MaxFishCount = 9;

    void Construct(FishSpritesContainer& sprites, IRandomGenerator& random) {
        sprites_ = &sprites;
        random_ = &random;
    }

    void Initialize() override;
    Fish& Create(const std::vector<std::string>& fishesInSea);
    void UpdateAvailableFishes(const Fish& fish);
    // Why the factory cannot make swimming fish (no pictures, no template, or a template whose motion is
    // invalid); empty when it can.
    std::string Problem();

    const std::vector<std::string>& AvailableFishes() const { return availableFishes_; }

private:
    std::vector<std::string> AllTypes() const;

    FishSpritesContainer* sprites_ = nullptr;
    IRandomGenerator* random_ = nullptr;
    std::vector<std::string> availableFishes_;
};

}  // namespace app::fishing
