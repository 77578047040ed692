/*
 * Drops a loaded template when the selected character has changed, before the base class creates
 * the view.
 */
#include "UI/Views/GiveFive/GiveFiveViewFactory.h"

namespace app {

engine::Task<engine::Ref<GiveFiveView>> GiveFiveViewFactory::CreateView() {
    if (lastCharacter_ != data_.SelectedCharacter && HasTemplate()) ReleaseTemplate();
    lastCharacter_ = data_.SelectedCharacter;
    engine::Ref<GiveFiveView> view = co_await ViewFactory<GiveFiveView>::CreateView();
    co_return view;
}

}  // namespace app
