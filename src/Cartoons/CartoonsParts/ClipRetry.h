#pragma once
#include <memory>
#include <vector>

#include "Cartoons/CartoonsParts/ICartoonClips.h"
#include "Services/FirebaseServices/IInternetConnection.h"
#include "UI/Views/ViewService.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

// The foreground wait of a clip or question part for clips that are not on the device. Each attempt asks
// for the download and waits a second. It goes on while the files are missing and a download runs or a view
// other than the loading view is up (the no-connection view waits for the child); a view merely recorded
// as current (the loading view, which leaves its name behind) earns at most MaxIdleAttempts attempts, which
// still lets a background download of the previous part finish first. When neither holds, an offline device
// gives up; an online one asks once more, and the result says whether the files are there. A failing
// download is logged and counts as an attempt. Main thread.
class ClipRetry {
public:
    static constexpr int MaxIdleAttempts = 3;

    ClipRetry(ICartoonClips& clips, ViewService& viewService, IInternetConnection& internet)
        : clips_(clips), viewService_(viewService), internet_(internet) {}

    // Hands the clips to the loader's one-clip form when there is one, else to its list form; false when
    // the load failed (logged).
    engine::Task<bool> Load(std::vector<ClipNames> clips, bool isBackgroundLoading);
    // Before each attempt the list form's callers may cut the running batch short (the question parts do).
    engine::Task<bool> UntilDownloaded(std::vector<ClipNames> clips, engine::CancellationToken token,
                                       bool cancelRunningDownload);

    ICartoonClips& Clips() const { return clips_; }

private:
    ICartoonClips& clips_;
    ViewService& viewService_;
    IInternetConnection& internet_;
};

}  // namespace app
