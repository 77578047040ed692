#pragma once
#include "Services/FirebaseServices/DownloadingProgress.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"

namespace app {

// What the loading and no-connection views follow of the clip loader: whether a visible download runs, its
// start, its failure for want of a network, and its progress. OnLoadingStarted and
// OnInternetConnectionFailed are raised on the main thread; progress may be reported from the download's
// own thread (the loading view hands it over to the main thread itself).
class IClipsDownloads {
public:
    virtual ~IClipsDownloads() = default;
    virtual bool IsLoading() const = 0;
    // Downloads every missing clip of the current language.
    virtual engine::Task<> LoadAll() = 0;
    virtual engine::Event<>& OnLoadingStarted() = 0;
    virtual engine::Event<>& OnInternetConnectionFailed() = 0;
    virtual engine::Event<const DownloadingProgress&>& OnDownloadingProgress() = 0;
};

}  // namespace app
