#pragma once
#include "UI/Views/Loading/IClipsDownloads.h"
#include "UI/Views/Loading/LoadingView.h"
#include "UI/Views/ViewUnit.h"

namespace app {

// Shows the loading view while the clip loader downloads, rather than until the view closes: a showing
// starts only while a download runs, follows its progress on the main thread, and ends 0.4 s after the
// download (or at once when the view's object is gone first, so no report reaches a destroyed view). Each
// showing keeps its own view, and none counts as playing for the view service.
class LoadingViewUnit final : public ViewUnit<LoadingView> {
public:
    static constexpr double HideDelay = 0.4;
    using Inject = engine::Deps<ViewFactory<LoadingView>, IClipsDownloads>;
    using Interfaces = engine::Types<IViewUnit>;

    LoadingViewUnit(ViewFactory<LoadingView>& factory, IClipsDownloads& clipsLoader)
        : ViewUnit<LoadingView>(factory), clipsLoader_(clipsLoader) {}

    bool IsPlaying() const override { return false; }
    engine::Task<> Play(engine::CancellationToken token) override;

private:
    IClipsDownloads& clipsLoader_;
};

}  // namespace app
