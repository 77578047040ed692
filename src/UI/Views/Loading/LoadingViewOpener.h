#pragma once
#include "UI/Views/Loading/IClipsDownloads.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

class ViewService;

// Asks for the loading view whenever the clip loader starts a visible download, for the whole run.
class LoadingViewOpener final : public engine::IInitializable {
public:
    using Inject = engine::Deps<IClipsDownloads, ViewService>;
    using Interfaces = engine::Types<engine::IInitializable>;
    LoadingViewOpener(IClipsDownloads& clipsLoader, ViewService& viewService)
        : clipsLoader_(clipsLoader), viewService_(viewService) {}

    void Initialize() override;

private:
    IClipsDownloads& clipsLoader_;
    ViewService& viewService_;
    engine::Subscription started_;
};

}  // namespace app
