#pragma once
#include "UI/Views/Loading/IClipsDownloads.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

class ViewService;

// Asks for the no-connection view whenever a download finds no network, for the whole run; the view
// service drops a request while that view is already current.
class InternetConnectionViewOpener final : public engine::IInitializable {
public:
    using Inject = engine::Deps<IClipsDownloads, ViewService>;
    using Interfaces = engine::Types<engine::IInitializable>;
    InternetConnectionViewOpener(IClipsDownloads& clipsLoader, ViewService& viewService)
        : clipsLoader_(clipsLoader), viewService_(viewService) {}

    void Initialize() override;

private:
    IClipsDownloads& clipsLoader_;
    ViewService& viewService_;
    engine::Subscription failed_;
};

}  // namespace app
