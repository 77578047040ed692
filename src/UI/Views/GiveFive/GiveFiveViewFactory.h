#pragma once
#include "UI/Views/GiveFive/GiveFiveCharacter.h"
#include "UI/Views/GiveFive/GiveFiveView.h"
#include "UI/Views/GiveFive/GiveFiveViewData.h"
#include "UI/Views/ViewFactory.h"

namespace app {

// Keeps the template of the character shown last: a showing of the same character reuses it, and when the
// other character is due the loaded template is let go of before the other one loads.
class GiveFiveViewFactory final : public ViewFactory<GiveFiveView> {
public:
    using Inject = engine::Deps<ViewsAnchor, engine::DiContainer, GiveFiveViewData>;
    using Interfaces = engine::Types<ViewFactory<GiveFiveView>>;

    GiveFiveViewFactory(ViewsAnchor& viewsAnchor, engine::DiContainer& container, GiveFiveViewData& data)
        : ViewFactory<GiveFiveView>(viewsAnchor, container, data), data_(data) {}

    engine::Task<engine::Ref<GiveFiveView>> CreateView() override;

private:
    GiveFiveViewData& data_;
    GiveFiveCharacter lastCharacter_ = GiveFiveCharacter::Pomsy;
};

}  // namespace app
