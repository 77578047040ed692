#pragma once
#include "UI/Views/Loading/IClipsDownloads.h"
#include "engine/di/Types.h"

namespace app {

// Downloads nothing and never reports: what the views follow until the clip loader answers for
// IClipsDownloads itself.
class NoClipsDownloads final : public IClipsDownloads {
public:
    using Interfaces = engine::Types<IClipsDownloads>;
    bool IsLoading() const override { return false; }
    engine::Task<> LoadAll() override { co_return; }
    engine::Event<>& OnLoadingStarted() override { return started_; }
    engine::Event<>& OnInternetConnectionFailed() override { return failed_; }
    engine::Event<const DownloadingProgress&>& OnDownloadingProgress() override { return progress_; }

private:
    engine::Event<> started_;
    engine::Event<> failed_;
    engine::Event<const DownloadingProgress&> progress_;
};

}  // namespace app
