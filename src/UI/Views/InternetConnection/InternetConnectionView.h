#pragma once
#include "Services/InternetConnection/InternetConnectionService.h"
#include "UI/Buttons/UIButton.h"
#include "UI/Views/Loading/IClipsDownloads.h"
#include "UI/Views/PopUpView.h"
#include "UI/Views/ViewNames.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"

namespace app {

// No network for a download: "try again" closes the view and restarts the downloads once the network is
// back, and does nothing while it is not.
class InternetConnectionView : public PopUpView {
public:
    static constexpr ViewNames ViewName = ViewNames::InternetConnection;
    using ConstructInject = engine::Deps<IClipsDownloads, InternetConnectionService>;
    void Construct(IClipsDownloads& clipsLoader, InternetConnectionService& internet);

    UIButton* tryAgainButton = nullptr;

    void TryAgain();

protected:
    void Start() override;

private:
    IClipsDownloads* clipsLoader_ = nullptr;
    InternetConnectionService* internet_ = nullptr;
    engine::Subscription tryAgain_;
};

}  // namespace app
