#pragma once
#include "MiniGames/IHelpHand.h"
#include "MiniGames/MiniGameLearning.h"
#include "Services/SaveLoad/ISaveLoadService.h"
#include "engine/di/Deps.h"

namespace app::bath {

// The bath's tutorial object: it adds no steps and the bath games never play it, so they write no
// tutorial flag.
class BathLearning final : public MiniGameLearning {
public:
    using ConstructInject = engine::Deps<ISaveLoadService, IHelpHand>;

    MiniGameNames GameName() const override { return MiniGameNames::Bath; }
    void Construct(ISaveLoadService& saveLoadService, IHelpHand& helpHandService) {
        MiniGameLearning::Construct(saveLoadService);
        this->helpHandService = &helpHandService;
    }

    IHelpHand* helpHandService = nullptr;
};

}  // namespace app::bath
