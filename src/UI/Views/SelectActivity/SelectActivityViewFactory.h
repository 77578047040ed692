#pragma once
#include "UI/Views/SelectActivity/SelectActivityView.h"
#include "UI/Views/SelectActivity/SelectActivityViewData.h"
#include "UI/Views/ViewFactory.h"

namespace app {

// Fills each select-activity view with the current offer: its cartoon, and either the single game (started
// at once by the games button) or one list button per game with the game's icon ("Icons/<game>Icon"). The
// icons go to the view's buttons only, so they are let go of with the view.
class SelectActivityViewFactory final : public ViewFactory<SelectActivityView> {
public:
    using Inject = engine::Deps<ViewsAnchor, engine::DiContainer, SelectActivityViewData>;
    using Interfaces = engine::Types<ViewFactory<SelectActivityView>>;

    SelectActivityViewFactory(ViewsAnchor& viewsAnchor, engine::DiContainer& container, SelectActivityViewData& data)
        : ViewFactory<SelectActivityView>(viewsAnchor, container, data), data_(data) {}

    const ActivitySelectingData& SelectingData() const { return data_.GetActivitySelectingData(); }
    static std::string IconKey(MiniGameNames miniGame);

    engine::Task<engine::Ref<SelectActivityView>> CreateView() override;

private:
    std::vector<std::pair<MiniGameNames, engine::Sprite>> LoadIcons() const;

    SelectActivityViewData& data_;
};

}  // namespace app
