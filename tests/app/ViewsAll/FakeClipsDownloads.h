#pragma once
#include "UI/Views/Loading/IClipsDownloads.h"

namespace app::testing {

// A clip loader the test drives: whether it loads, its events, and how often LoadAll was asked.
struct FakeClipsDownloads final : IClipsDownloads {
    bool loading = false;
    int loadAllCalls = 0;
    engine::Event<> started;
    engine::Event<> failed;
    engine::Event<const DownloadingProgress&> progress;

    bool IsLoading() const override { return loading; }
    engine::Task<> LoadAll() override {
        ++loadAllCalls;
        co_return;
    }
    engine::Event<>& OnLoadingStarted() override { return started; }
    engine::Event<>& OnInternetConnectionFailed() override { return failed; }
    engine::Event<const DownloadingProgress&>& OnDownloadingProgress() override { return progress; }
};

}  // namespace app::testing
