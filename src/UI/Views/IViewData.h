#pragma once
#include <string>

namespace app {

// Where a view's template comes from: its key for the asset loader (a TemplateAsset).
class IViewData {
public:
    virtual ~IViewData() = default;
    virtual std::string GetAsset() const = 0;
};

}  // namespace app
