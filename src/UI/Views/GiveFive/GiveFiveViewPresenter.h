#pragma once
#include "MiniGames/IGiveFivePresenter.h"
#include "UI/Views/GiveFive/GiveFiveViewData.h"
#include "UI/Views/ViewService.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// The games' reward through the give-five view: selects the game's character, then shows the view over
// whatever is open. A game without a character fails before any view is asked for.
class GiveFiveViewPresenter final : public IGiveFivePresenter {
public:
    using Inject = engine::Deps<GiveFiveViewData, ViewService>;
    using Interfaces = engine::Types<IGiveFivePresenter>;
    GiveFiveViewPresenter(GiveFiveViewData& data, ViewService& viewService) : data_(data), viewService_(viewService) {}

    engine::Task<> ShowGiveFive(MiniGameNames game, engine::CancellationToken token) override;

    // Raised when a game's reward is asked for, once its character is chosen.
    engine::Event<MiniGameNames> OnShowing;

private:
    GiveFiveViewData& data_;
    ViewService& viewService_;
};

}  // namespace app
