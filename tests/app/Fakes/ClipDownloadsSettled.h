#pragma once
#include "Application/Application.h"
#include "Services/FirebaseServices/FirebaseStorageService.h"
#include "Services/FirebaseServices/IInternetConnection.h"
#include "Services/VideoPlaying/ClipsLoader.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

// The map fetches the first clips in the background, a cartoon its own: a test lets its app go once no
// download runs, so no completion from the file store's worker is still on its way when the app goes.
inline void WaitForClipDownloads(engine::TestHost& host, Application& application) {
    auto& storage = application.Resolve<FirebaseStorageService>();
    auto& network = application.Resolve<IInternetConnection>();
    auto& loader = application.Resolve<ClipsLoader>();
    host.RunUntil(
        [&] {
            return !network.HasConnection() || (!storage.IsLoading() && !loader.IsLoading() &&
                                                storage.CheckIfContentDownloaded({"Fribi_1", "Pomsy_1"}));
        },
        // Generous: on a slow (instrumented) run the worker lags far behind the virtual clock.
        300.0);
    host.RunFrames(2);
}

}  // namespace app::testing
