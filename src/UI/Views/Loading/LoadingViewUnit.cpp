/*
 * Runs one loading showing: creates the view, feeds it progress through a relay, waits while the
 * download runs and the view exists, then destroys it. Normal and failed waits share the same
 * cleanup of subscription and relay.
 */
#include "UI/Views/Loading/LoadingViewUnit.h"

#include <exception>

#include "UI/Views/Loading/ProgressRelay.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> LoadingViewUnit::Play(engine::CancellationToken token) {
    if (!clipsLoader_.IsLoading()) co_return;
    ViewFactory<LoadingView>& factory = Factory();
    engine::Ref<LoadingView> view = co_await factory.CreateView();

    // Progress may come from another thread, so the relay moves it to the main-thread queue; the
    // view is checked again there, as it may be gone by delivery.
    auto relay = ProgressRelay::Create(engine::Runtime::Current().Queue(), [view](const DownloadingProgress& p) {
        if (LoadingView* v = view.Get(); v && !v->GetGameObject().IsDestroying()) v->UpdateLoadingBar(p);
    });
    engine::Subscription progress =
        clipsLoader_.OnDownloadingProgress().Subscribe([relay](const DownloadingProgress& p) { relay->Report(p); });

    IClipsDownloads* loader = &clipsLoader_;
    auto showing = [loader, view] {
        LoadingView* v = view.Get();
        return loader->IsLoading() && v && !v->GetGameObject().IsDestroying();
    };
    // Held back so that cleanup runs before the error or cancellation is passed on.
    std::exception_ptr failure;
    try {
        co_await engine::WaitWhile(showing, token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Unsubscribing ends new reports, and Stop silences a delivery already queued.
    progress.Reset();
    relay->Stop();
    if (failure) {
        factory.DestroyView(view).Forget();
        std::rethrow_exception(failure);
    }
    // Takes no token, so a cancellation at this stage does not shorten the delay.
    co_await engine::Delay(HideDelay);
    factory.DestroyView(view).Forget();
}

}  // namespace app
