#pragma once
#include <string>

#include "Platform/IDevice.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace app {

// Shows the product owner's text on the loading screen only on devices of the owner's region ("UA",
// letter case exact).
class CompanyProductText : public engine::Component {
public:
    using ConstructInject = engine::Deps<IDevice>;

    engine::Ref<engine::GameObject> productOwnerText;

    // Reads the region once, when the component is created.
    void Construct(IDevice& device) { _currentRegion = device.RegionCode(); }
    void CheckRegion();

protected:
    void Awake() override { CheckRegion(); }

private:
    std::string _currentRegion;
    const std::string _uaRegion = "UA";
};

}  // namespace app
