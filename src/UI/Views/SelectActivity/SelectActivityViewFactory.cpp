/*
 * Creates the view through the base factory, then fills it from the current offer. Several games
 * use the icon list, and a single game is stored for direct start.
 */
#include "UI/Views/SelectActivity/SelectActivityViewFactory.h"

#include <string>

namespace app {

std::string SelectActivityViewFactory::IconKey(MiniGameNames miniGame) {
    return "Icons/" + std::string(ToString(miniGame)) + "Icon";
}

std::vector<std::pair<MiniGameNames, engine::Sprite>> SelectActivityViewFactory::LoadIcons() const {
    std::vector<std::pair<MiniGameNames, engine::Sprite>> icons;
    for (MiniGameNames game : SelectingData().MiniGames()) icons.emplace_back(game, engine::Sprite::Load(IconKey(game)));
    return icons;
}

engine::Task<engine::Ref<SelectActivityView>> SelectActivityViewFactory::CreateView() {
    // A missing icon fails the request before any view is made.
    std::vector<std::pair<MiniGameNames, engine::Sprite>> icons;
    // A single game is started without the list and needs no icon. With no games the empty list
    // goes to SetMiniGameIcons, which hides every list button.
    if (SelectingData().MiniGames().size() >= 2) icons = LoadIcons();
    engine::Ref<SelectActivityView> ref = co_await ViewFactory<SelectActivityView>::CreateView();
    SelectActivityView* view = ref.Get();
    try {
        const ActivitySelectingData& offer = SelectingData();
        view->SetCartoon(offer.Cartoon());
        if (offer.MiniGames().size() == 1) {
            view->SetMiniGame(offer.MiniGames().front());
        } else {
            view->SetMiniGameIcons(icons);
        }
        // Setup comes last because it chooses the opening page from the cartoon set above.
        view->Setup();
    } catch (...) {
        // The unit never gets this view, so nothing else would destroy it.
        view->GetGameObject().Destroy();
        throw;
    }
    co_return ref;
}

}  // namespace app
