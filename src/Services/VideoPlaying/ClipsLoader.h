#pragma once
#include <vector>

#include "Common/ClipNames.h"
#include "Services/FirebaseServices/DownloadingProgress.h"
#include "Services/FirebaseServices/FirebaseStorageService.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/tasks/Task.h"

namespace app {

// The front through which the app asks for clip files: it names clips by ClipNames, has the storage
// service download those missing for the current language, and passes the storage's progress, start and
// no-connection events on to the loading and no-connection views. IsLoading holds while any load started
// here runs. The onboarding clips are never downloaded. Main thread; lives for the whole run.
class ClipsLoader final : public engine::IInitializable {
public:
    using Inject = engine::Deps<FirebaseStorageService>;
    using Interfaces = engine::Types<engine::IInitializable>;

    explicit ClipsLoader(FirebaseStorageService& storage) : storage_(storage) {}

    // Wires the relays; the view openers subscribe to this loader's events before it runs.
    void Initialize() override;

    // Downloads one clip, unless a load is already running (then it completes at once).
    engine::Task<> LoadClip(ClipNames clip, bool isBackgroundLoading);
    engine::Task<> LoadClip(std::vector<ClipNames> clips, bool isBackgroundLoading);
    // Every clip but the onboarding ones; IsLoaded says whether all are present afterwards.
    engine::Task<> LoadAll();
    engine::Task<> LoadFirst();
    bool ClipLoaded(ClipNames clip) const;

    bool IsLoading() const { return runningLoads_ > 0; }
    bool IsLoaded() const { return isLoaded_; }

    static const std::vector<ClipNames>& NonLoadableClips();
    static const std::vector<ClipNames>& FirstClips();
    // Every clip that may be downloaded, in ascending order.
    static std::vector<ClipNames> LoadableClips();

    engine::Event<const ::app::DownloadingProgress&> DownloadingProgress;
    engine::Event<> OnLoadingStarted;
    engine::Event<> OnLoadingFinished;
    engine::Event<> OnInternetConnectionFailed;

private:
    engine::Task<> LoadSet(std::vector<ClipNames> clips);
    static std::vector<std::string> Names(const std::vector<ClipNames>& clips);

    FirebaseStorageService& storage_;
    int runningLoads_ = 0;
    bool isLoaded_ = false;
    engine::Subscription progress_;
    engine::Subscription started_;
    engine::Subscription connectionFailed_;
};

}  // namespace app
