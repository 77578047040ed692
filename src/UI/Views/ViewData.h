#pragma once
#include <string>
#include <utility>

#include "UI/Views/IViewData.h"

namespace app {

// The data asset of a view: the template key, set by the installer.
class ViewData : public IViewData {
public:
    ViewData() = default;
    explicit ViewData(std::string asset) : asset(std::move(asset)) {}
    std::string GetAsset() const override { return asset; }

    std::string asset;
};

// One data type per view, so each view's factory finds its own data in the container. A view whose data
// carries more (the offer of the select-activity view) derives from its ViewDataOf.
template <typename TView>
class ViewDataOf : public ViewData {
public:
    using ViewData::ViewData;
};

}  // namespace app
