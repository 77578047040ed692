/*
 * Turns clip names into file names for the storage service and tracks the loads that result. Each
 * load holds a scoped counter while it awaits the storage, so the loading state clears on success
 * and on failure alike. Full and first-set loads share one path that also records the outcome and
 * announces the end.
 */
#include "Services/VideoPlaying/ClipsLoader.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace app {

namespace {

// Counts one running load for as long as it lives, also when the load fails.
class RunningLoad {
public:
    explicit RunningLoad(int& count) : count_(count) { ++count_; }
    ~RunningLoad() { --count_; }
    RunningLoad(const RunningLoad&) = delete;
    RunningLoad& operator=(const RunningLoad&) = delete;

private:
    int& count_;
};

}  // namespace

const std::vector<ClipNames>& ClipsLoader::NonLoadableClips() {
    static const std::vector<ClipNames> clips{ClipNames::None, ClipNames::Onboarding1, ClipNames::Onboarding2,
                                              ClipNames::Onboarding3};
    return clips;
}

const std::vector<ClipNames>& ClipsLoader::FirstClips() {
    static const std::vector<ClipNames> clips{ClipNames::Fribi_1, ClipNames::Pomsy_1};
    return clips;
}

std::vector<ClipNames> ClipsLoader::LoadableClips() {
    std::vector<ClipNames> clips;
    const auto& excluded = NonLoadableClips();
    // The cast needs the enumerators to run from 0 without gaps.
    for (size_t i = 0; i < EnumCount<ClipNames>(); ++i) {
        auto clip = static_cast<ClipNames>(i);
        if (std::find(excluded.begin(), excluded.end(), clip) == excluded.end()) clips.push_back(clip);
    }
    return clips;
}

std::vector<std::string> ClipsLoader::Names(const std::vector<ClipNames>& clips) {
    std::vector<std::string> names;
    for (auto clip : clips) names.emplace_back(ToString(clip));
    return names;
}

void ClipsLoader::Initialize() {
    progress_ = storage_.DownloadingProgress.Subscribe(
        [this](const ::app::DownloadingProgress& p) { DownloadingProgress.Raise(p); });
    connectionFailed_ = storage_.OnInternetConnectionFailed.Subscribe([this] { OnInternetConnectionFailed.Raise(); });
    started_ = storage_.OnStart.Subscribe([this] { OnLoadingStarted.Raise(); });
}

engine::Task<> ClipsLoader::LoadClip(ClipNames clip, bool isBackgroundLoading) {
    // A request made during another load is dropped, not queued, so the caller cannot take
    // completion as proof that the clip is present.
    if (IsLoading()) co_return;
    RunningLoad running(runningLoads_);
    co_await storage_.LoadFileToLocal(std::string(ToString(clip)), isBackgroundLoading);
}

// Unlike the single-clip overload, this one may overlap a running load. That is why loads are
// counted: with two running, the first to end leaves 1 and IsLoading still holds.
engine::Task<> ClipsLoader::LoadClip(std::vector<ClipNames> clips, bool isBackgroundLoading) {
    engine::Log::Info("Load Clip");
    RunningLoad running(runningLoads_);
    co_await storage_.LoadFilesToLocal(Names(clips), isBackgroundLoading);
}

engine::Task<> ClipsLoader::LoadAll() { return LoadSet(LoadableClips()); }

engine::Task<> ClipsLoader::LoadFirst() { return LoadSet(FirstClips()); }

// The inner scope ends the count before OnLoadingFinished is raised, so a listener does not see
// this load as still running. If the storage throws, isLoaded_ stays false and the event is not
// raised.
engine::Task<> ClipsLoader::LoadSet(std::vector<ClipNames> clips) {
    bool loaded = false;
    {
        RunningLoad running(runningLoads_);
        isLoaded_ = false;
        loaded = co_await storage_.LoadFilesToLocal(Names(clips), false);
    }
    isLoaded_ = loaded;
    OnLoadingFinished.Raise();
}

bool ClipsLoader::ClipLoaded(ClipNames clip) const { return storage_.CheckFileExist(std::string(ToString(clip))); }

}  // namespace app
