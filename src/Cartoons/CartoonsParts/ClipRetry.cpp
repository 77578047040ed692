/*
 * Repeats a download until the files are present or waiting on has no point, judging success by
 * the files on the device and not by the outcome of a load. Load turns a failed download into
 * false but lets cancellation through, so the loop survives a broken transfer and still ends at
 * once when the play is stopped.
 */
#include "Cartoons/CartoonsParts/ClipRetry.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

// The list must not be empty, as the error line names its first clip.
engine::Task<bool> ClipRetry::Load(std::vector<ClipNames> clips, bool isBackgroundLoading) {
    ICartoonClips& loader = clips_;
    try {
        if (clips.size() == 1) {
            co_await loader.LoadClip(clips.front(), isBackgroundLoading);
        } else {
            co_await loader.LoadClips(clips, isBackgroundLoading);
        }
    } catch (const engine::OperationCanceled&) {
        // Caught first so that the general handler below cannot mistake a cancellation for a
        // failed download.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("The download of {} failed: {}", ToString(clips.front()), e.what());
        co_return false;
    }
    co_return true;
}

engine::Task<bool> ClipRetry::UntilDownloaded(std::vector<ClipNames> clips, engine::CancellationToken token,
                                              bool cancelRunningDownload) {
    ICartoonClips& loader = clips_;
    int idle = 0;
    while (!loader.CheckIfContentDownloaded(clips)) {
        if (cancelRunningDownload) {
            loader.CancelDownload();
            co_await engine::Delay(1.0, token);
            engine::Log::Error("AWAIT1");
        }
        // The result is not needed: the check after the pause looks at the files. The pause also
        // keeps a load that completes at once from turning the loop into a busy one.
        co_await Load(clips, false);
        co_await engine::Delay(1.0, token);
        if (loader.CheckIfContentDownloaded(clips)) break;

        // Something is still going on, so the idle count starts again and the wait has no upper
        // limit.
        if (loader.IsDownloading() || viewService_.OpenedViewsIsExist()) {
            idle = 0;
            continue;
        }
        // With a current view recorded, idle goes 1, 2, 3: the first two attempts repeat, and the
        // third falls through. With no current view the count is not touched and the first attempt
        // falls through.
        if (viewService_.CurrentView() != ViewNames::None && ++idle < MaxIdleAttempts) continue;
        if (!internet_.HasConnection()) co_return false;
        if (cancelRunningDownload) {
            loader.CancelDownload();
            co_await engine::Delay(1.0, token);
            engine::Log::Error("AWAIT");
        }
        co_await Load(clips, false);
        break;
    }
    // Asked afresh, since the last load may have failed or completed without fetching anything.
    co_return loader.CheckIfContentDownloaded(clips);
}

}  // namespace app
