/*
 * The fakes append lines to a log the test owns as calls start, so one vector shows the order of
 * calls across clips, curtain and parts and can be compared whole. Loads, curtain moves and
 * preparations take effect some frames later, which lets a test look at the state in between. How
 * a call turns out is steered through public fields. The log is held by reference and must outlive
 * the fakes.
 */
#pragma once
// Recording stand-ins for what a cartoon and its parts use: the clip downloads, the curtain and scripted
// parts, all writing into one call log.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Cartoons/CartoonsParts/ICartoonClips.h"
#include "Cartoons/CartoonsParts/ICartoonCurtain.h"
#include "Cartoons/CartoonsParts/ICartoonPart.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Delay.h"

namespace cartoon_testing {

using Log = std::vector<std::string>;

// Clip files that appear when a load finishes; `online` false makes loads fail to fetch anything,
// `failing` makes them throw.
class FakeClips final : public app::ICartoonClips {
public:
    explicit FakeClips(Log& log) : log_(log) {}

    std::set<app::ClipNames> present;
    bool online = true;
    bool failing = false;
    bool loading = false;  // the storage's batch flag, set by the test
    int loadFrames = 3;
    // Counts every pass through Load, including those that find all clips present and so write no
    // log line.
    int loads = 0;

    engine::Task<> LoadClip(app::ClipNames clip, bool background) override {
        return Load({clip}, background);
    }
    engine::Task<> LoadClips(std::vector<app::ClipNames> clips, bool background) override {
        return Load(std::move(clips), background);
    }
    // An empty list counts as downloaded, which also keeps Load from calling `front()` on an empty
    // vector.
    bool CheckIfContentDownloaded(const std::vector<app::ClipNames>& clips) const override {
        for (auto c : clips)
            if (!present.count(c)) return false;
        return true;
    }
    bool IsLoading() const override { return loading; }
    // Also true while a load of this fake is waiting, whereas IsLoading reports the batch flag
    // alone.
    bool IsDownloading() const override { return loading || running_ > 0; }
    void DisableLoading() override {
        loading = false;
        log_.push_back("DisableLoading");
    }
    void EnableLoadingScreen() override { log_.push_back("EnableLoadingScreen"); }
    // Counted but kept out of the log; a load that is already waiting still runs to its end.
    void CancelDownload() override { ++cancels; }
    void RemoveClip(app::ClipNames clip) override {
        present.erase(clip);
        log_.push_back("Remove " + std::string(app::ToString(clip)));
    }
    int cancels = 0;

private:
    engine::Task<> Load(std::vector<app::ClipNames> clips, bool background) {
        ++loads;
        if (CheckIfContentDownloaded(clips)) co_return;
        // Names the first clip only, so a load of three answer clips gives one line.
        log_.push_back(std::string(background ? "BgLoad " : "Load ") + std::string(app::ToString(clips.front())));
        ++running_;
        co_await engine::DelayFrames(loadFrames);
        // Lowered before the throw, or a failed load would leave IsDownloading true for good.
        // `failing` and `online` are read after the wait, so a test can switch them during a load.
        --running_;
        if (failing) throw std::runtime_error("the transfer broke off");
        if (online)
            for (auto c : clips) present.insert(c);
    }

    Log& log_;
    int running_ = 0;
};

class FakeCurtain final : public app::ICartoonCurtain {
public:
    explicit FakeCurtain(Log& log) : log_(log) {}
    bool closed = false;
    engine::Task<> PlayIn() override {
        log_.push_back("Curtain in");
        co_await engine::DelayFrames(2);
        // The state changes only when the two frames are over, while the log line is written at
        // the start.
        closed = true;
    }
    engine::Task<> PlayOut() override {
        log_.push_back("Curtain out");
        co_await engine::DelayFrames(2);
        closed = false;
    }
    bool IsShovingNow() const override { return closed; }

private:
    Log& log_;
};

// A part whose preparation takes `preloadFrames` frames (listening to the token) and whose play ends when
// the test completes `end` (listening to the token when `playListensToToken`).
class FakePart final : public app::ICartoonPart {
public:
    FakePart(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

    int preloadFrames = 2;
    bool cancelsPreparation = false;
    bool becomesReady = true;
    bool playListensToToken = true;
    bool closesCurtain = false;
    FakeCurtain* curtain = nullptr;
    bool ready = false;
    // Completes once and Clear does not renew it, so a part played again after its end would
    // return at once.
    engine::CompletionSource<bool> end;
    // The token of the latest Preload. Play receives none itself, so Preload has to come first for
    // a stop to reach the play.
    engine::CancellationToken token;

    bool IsCancelled() const override { return cancelsPreparation; }
    bool IsReadyToPlay() const override { return ready; }
    std::string PartName() const override { return name_; }
    engine::Task<> Preload(engine::CancellationToken t, bool background) override {
        log_.push_back(name_ + (background ? " bg-Preload" : " Preload"));
        token = t;
        co_await engine::DelayFrames(preloadFrames, t);
        ready = !cancelsPreparation && becomesReady;
    }
    engine::Task<bool> Play() override {
        log_.push_back(name_ + " Play");
        // Shuts the curtain directly, without PlayIn's frames or log line, so the cartoon finds it
        // closed when the next part comes.
        if (closesCurtain && curtain) curtain->closed = true;
        if (!playListensToToken) co_return co_await end.GetTask();
        auto done = end.GetTask();
        // Holds `done` by reference, which stays valid across the wait because both live in the
        // coroutine's frame.
        std::function<bool()> ended = [&done] { return done.IsCompleted(); };
        co_await engine::WaitUntil(ended, token);
        co_return done.GetResult();
    }
    void Pause() override { log_.push_back(name_ + " Pause"); }
    void Resume() override { log_.push_back(name_ + " Resume"); }
    void Stop() override { log_.push_back(name_ + " Stop"); }
    void Clear() override {
        ready = false;
        log_.push_back(name_ + " Clear");
    }
    void Mute() override { log_.push_back(name_ + " Mute"); }

private:
    Log& log_;
    std::string name_;
};

}  // namespace cartoon_testing
