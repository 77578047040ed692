/*
 * Lets clip switching be tested with exact frame counts. The factory supplies the pool's template,
 * remembers each player it makes and ticks them from a runtime callback; a tick brings the first
 * picture, an error, the end of a seek or the end of the clip. Surfaces just remember their player
 * and their place in the drawing order, so what the screen shows is read from the topmost one.
 */
#pragma once
// Players and surfaces without decoding or drawing, moved on by the frame loop: an opened player gets its
// first picture `openFrames` frames later; a playing one finishes after `playFrames` frames.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Services/VideoPlaying/IMediaPlayer.h"
#include "Services/VideoPlaying/IVideoSurface.h"
#include "Services/VideoPlaying/MediaPlayerPool.h"
#include "engine/core/Runtime.h"

namespace testing_support {

class FakePlayer final : public app::IMediaPlayer {
public:
    explicit FakePlayer(int id) : id(id) {}

    // Resets the playback state, but not volume or mute: a muted player stays muted through Close
    // and Open until someone calls SetMuted.
    void Open(const std::filesystem::path& f, bool autoPlay) override {
        file = f;
        ++opens;
        picture = false;
        playing = autoPlay;
        finished = false;
        // A file name containing "broken" gives -1, which the next Tick turns into an error; other
        // files start counting down from openFrames as it is at this moment.
        framesToPicture = std::string(f.filename()).find("broken") != std::string::npos ? -1 : openFrames;
        played = 0;
        open = true;
    }
    void Close() override {
        open = picture = playing = finished = false;
        framesToPicture = 0;
        // Counts calls, even on a player that is not open, so an expected count of 1 also rules
        // out a double close.
        ++closes;
    }
    void Play() override {
        if (open) playing = true;
    }
    void Pause() override { playing = false; }
    // The position is ignored. The request is answered by a later Tick, and neither finished nor
    // played is touched.
    void Seek(double) override { seekPending = true; }
    void SetVolume(float v) override { volume = v; }
    void SetMuted(bool m) override { muted = m; }
    bool IsFinished() const override { return finished; }
    // Differs from the playing field, which is already true while an autoplaying file still waits
    // for its picture.
    bool IsPlaying() const override { return playing && picture && !finished; }
    bool HasPicture() const override { return picture; }
    engine::Event<>& FirstFrameReady() override { return firstFrame; }
    engine::Event<>& FinishedSeeking() override { return seeked; }
    engine::Event<const engine::MediaError&>& Error() override { return error; }

    // With openFrames 2 and playFrames 30, the first tick counts down to 1, the second brings the
    // picture, and ticks 3 to 32 play, the last of them setting finished.
    void Tick() {
        if (!open) return;
        if (framesToPicture < 0) {
            // Cleared before the event, so a handler finds the player closed and the error comes
            // once per opening.
            open = false;
            error.Raise(engine::MediaError{engine::MediaErrorCode::Unreadable, file.string() + " is broken"});
            return;
        }
        if (!picture && --framesToPicture <= 0) {
            picture = true;
            firstFrame.Raise();
            // The handler may have closed or reopened this player, so the rest of the tick is left
            // out; playing frames count from the next one.
            return;
        }
        if (seekPending) {
            seekPending = false;
            seeked.Raise();
        }
        if (playing && picture && !finished && ++played >= playFrames) {
            finished = true;
            playing = false;
        }
    }

    int id;
    int openFrames = 2;
    int playFrames = 30;
    std::filesystem::path file;
    int opens = 0, closes = 0, played = 0, framesToPicture = 0;
    bool open = false, picture = false, playing = false, finished = false, muted = false, seekPending = false;
    float volume = 1.0f;
    engine::Event<> firstFrame, seeked;
    engine::Event<const engine::MediaError&> error;
};

// Makes FakePlayers for the pool and ticks them once per frame, in the update phase.
class FakePlayerFactory {
public:
    explicit FakePlayerFactory(engine::Runtime& runtime) : runtime_(runtime) {
        tick_ = runtime.AddPhaseCallback(engine::FramePhase::Update, -100, [this] {
            // A handler called from Tick may make the pool ask for another player, and that
            // push_back could move the list under the loop. The copy avoids this; a new player
            // gets its first tick in the next frame.
            auto all = players_;
            for (auto* p : all) p->Tick();
        });
    }
    // The callback captures this, so it must go before the factory does, and the runtime must
    // still be alive at that point.
    ~FakePlayerFactory() { runtime_.RemovePhaseCallback(tick_); }

    // The template captures this, so the pool must not make players with it after the factory is
    // gone. The caller owns the player; the factory keeps a plain pointer.
    app::MediaPlayerPool::Template Template() {
        return [this] {
            auto p = std::make_unique<FakePlayer>(static_cast<int>(made_++));
            players_.push_back(p.get());
            return std::unique_ptr<app::IMediaPlayer>(std::move(p));
        };
    }
    // Forgets players the pool destroyed.
    void Forget() { players_.clear(); }
    FakePlayer* Player(size_t i) const { return i < players_.size() ? players_[i] : nullptr; }
    size_t Made() const { return made_; }

private:
    engine::Runtime& runtime_;
    engine::Runtime::PhaseId tick_ = 0;
    // Not owned. Once the pool has destroyed its players these pointers dangle, and Forget must be
    // called before the next tick.
    std::vector<FakePlayer*> players_;
    // Not lowered by Forget, so ids stay unique and tests can tell reuse from new making.
    size_t made_ = 0;
};

// Two (or more) sibling surfaces; the last in `order` is drawn on top.
class SurfaceStack {
public:
    class Surface final : public app::IVideoSurface {
    public:
        Surface(SurfaceStack& stack, std::string name) : stack_(stack), name(std::move(name)) {}
        void SetPlayer(app::IMediaPlayer* p) override { player = p; }
        app::IMediaPlayer* Player() const override { return player; }
        void SetColor(engine::Color c) override { color = c; }
        void SetAsLastSibling() override {
            auto& o = stack_.order;
            // Relies on the surface being in the list, as the stack's constructor arranges;
            // erasing the end iterator would be undefined.
            o.erase(std::find(o.begin(), o.end(), this));
            o.push_back(this);
        }
        SurfaceStack& stack_;
        std::string name;
        app::IMediaPlayer* player = nullptr;
        engine::Color color = engine::Color::Clear();
    };

    // The first surface starts on top, so a presenter that fills the covered one begins with the
    // second.
    SurfaceStack() : first(*this, "first"), second(*this, "second") { order = {&second, &first}; }

    Surface* Top() const { return order.back(); }
    // What the screen shows: a picture, or a gap.
    bool ShowsPicture() const {
        // A top surface without a player counts as a gap, just like a player without a picture.
        auto* p = Top()->player;
        return p && p->HasPicture();
    }

    Surface first;
    Surface second;
    std::vector<Surface*> order;
};

}  // namespace testing_support
