#pragma once
#include "UI/Views/SelectActivity/ActivitySelectingData.h"
#include "UI/Views/ViewData.h"
#include "engine/di/Types.h"

namespace app {

class SelectActivityView;

// The select-activity view's template and the offer of the map object group that asked for it last.
class SelectActivityViewData : public ViewDataOf<SelectActivityView> {
public:
    using Interfaces = engine::Types<ViewDataOf<SelectActivityView>>;
    using ViewDataOf<SelectActivityView>::ViewDataOf;

    const ActivitySelectingData& GetActivitySelectingData() const { return data_; }
    void SetActivitySelectingData(ActivitySelectingData data) { data_ = std::move(data); }

private:
    ActivitySelectingData data_;
};

}  // namespace app
