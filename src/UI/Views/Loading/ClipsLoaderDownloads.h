/*
 * Adapts the clip loader to IClipsDownloads by forwarding each call, with no state of its own, so
 * the views and openers need not depend on the loader's type.
 */
#pragma once
#include "Services/VideoPlaying/ClipsLoader.h"
#include "UI/Views/Loading/IClipsDownloads.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// The loading and no-connection views' view of the clip loader.
class ClipsLoaderDownloads final : public IClipsDownloads {
public:
    using Inject = engine::Deps<ClipsLoader>;
    using Interfaces = engine::Types<IClipsDownloads>;
    explicit ClipsLoaderDownloads(ClipsLoader& loader) : loader_(loader) {}

    bool IsLoading() const override { return loader_.IsLoading(); }
    engine::Task<> LoadAll() override { return loader_.LoadAll(); }
    // Returns the loader's own event, so handlers run on whatever thread the loader raises it
    // from.
    engine::Event<>& OnLoadingStarted() override { return loader_.OnLoadingStarted; }
    engine::Event<>& OnInternetConnectionFailed() override { return loader_.OnInternetConnectionFailed; }
    engine::Event<const DownloadingProgress&>& OnDownloadingProgress() override { return loader_.DownloadingProgress; }

private:
    // Not owned: the loader has to outlive this adapter.
    ClipsLoader& loader_;
};

}  // namespace app
