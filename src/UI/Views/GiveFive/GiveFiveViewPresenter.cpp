/*
 * Selects the character before asking for the view, because the template is chosen from that
 * selection.
 */
#include "UI/Views/GiveFive/GiveFiveViewPresenter.h"

namespace app {

engine::Task<> GiveFiveViewPresenter::ShowGiveFive(MiniGameNames game, engine::CancellationToken token) {
    data_.SetCharacterFor(game);
    OnShowing.Raise(game);
    co_await viewService_.PlayView(ViewNames::GiveFive, token, true);
}

}  // namespace app
