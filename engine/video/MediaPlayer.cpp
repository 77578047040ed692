/*
 * Drives one clip from a per-frame callback. Tick takes decoded pictures from the MediaDecoder,
 * advances the position and raises the events, while the decoder is handed the audio stream
 * directly. The public calls mostly set flags and then call SyncAudio, which works out from those
 * flags whether sound may run. Open and Seek leave a pending flag that a later Tick clears once
 * the picture arrives. Both timeouts and decoder errors go through Fail, which stores the error
 * for Tick to raise.
 */
#include "engine/video/MediaPlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/video/MediaDecoder.h"

namespace engine {
namespace {
// Seconds a single lockstep wait may block before the file fails with Timeout.
constexpr double DecoderTimeout = 10.0;
// Before component updates, so everything in the frame sees this frame's picture and events.
constexpr int TickOrder = -100;
// Slack in seconds for a position summed from frame deltas: sixty steps of 1/60 may land just
// below 1.0, and the picture due at 1.0 would then show a frame late.
constexpr double Epsilon = 1e-6;
}  // namespace

MediaPlayer::MediaPlayer(Runtime& runtime, AudioBusId bus)
    : runtime_(runtime), lockstep_(dynamic_cast<const VirtualClock*>(&runtime.GetClock()) != nullptr) {
    audio_ = runtime.Service<AudioMixer>().OpenStream(bus);
    audio_->SetPaused(true);
    tick_ = runtime.AddPhaseCallback(FramePhase::Update, TickOrder, [this] { Tick(); });
}

MediaPlayer::~MediaPlayer() {
    // The callback captures this, so it must go before the members it uses.
    runtime_.RemovePhaseCallback(tick_);
    decoder_.reset();
}

void MediaPlayer::Open(const std::filesystem::path& file, bool autoPlay) {
    Close();
    file_ = file;
    decoder_ = std::make_unique<MediaDecoder>(file, audio_);
    opening_ = true;
    autoPlay_ = autoPlay;
}

void MediaPlayer::Close() {
    decoder_.reset();
    audio_->SetPaused(true);
    audio_->Clear();
    if (current_) {
        current_.reset();
        // Only a picture that really goes away moves the serial, so closing an empty player
        // signals no change.
        ++frameSerial_;
    }
    opening_ = playing_ = seeking_ = finished_ = failed_ = false;
    position_ = 0.0;
    error_.reset();
}

void MediaPlayer::Play() {
    if (!decoder_ || failed_) return;
    // Seek clears finished_ and holds the position until the first picture is back. While the file
    // is still opening, Play only records the request, and playback begins with the first picture.
    if (finished_) Seek(0.0);
    playing_ = true;
    SyncAudio();
}

void MediaPlayer::Pause() {
    playing_ = false;
    SyncAudio();
}

void MediaPlayer::Seek(double seconds) {
    if (!decoder_ || failed_ || opening_) return;
    double target = std::max(0.0, seconds);
    // With a duration of 12, Seek(15) goes to 12 and Seek(-3) to 0. An unknown duration reads as 0
    // and sets no upper limit.
    if (double d = decoder_->Duration(); d > 0.0) target = std::min(target, d);
    // Cleared before the decoder seeks, so sound decoded for the target is not thrown away with
    // the old.
    audio_->Clear();
    decoder_->Seek(target);
    position_ = target;
    seeking_ = true;
    finished_ = false;
    SyncAudio();
}

void MediaPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    SyncAudio();
}

void MediaPlayer::SetMuted(bool muted) {
    muted_ = muted;
    SyncAudio();
}

bool MediaPlayer::IsPlaying() const { return playing_ && decoder_ && !opening_ && !finished_ && !failed_; }

double MediaPlayer::Duration() const { return decoder_ ? decoder_->Duration() : 0.0; }

void MediaPlayer::SyncAudio() {
    // IsPlaying stays true during a seek, so seeking_ is tested too: sound must not run ahead of
    // the awaited picture.
    audio_->SetPaused(!IsPlaying() || seeking_);
    audio_->SetVolume(volume_);
    audio_->SetMuted(muted_);
}

void MediaPlayer::Present(VideoFrame frame) {
    current_ = std::move(frame);
    ++frameSerial_;
}

// Leaves current_ alone and raises nothing itself. Callers must not touch decoder_ afterwards, as
// it is null.
void MediaPlayer::Fail(MediaError error) {
    failed_ = true;
    playing_ = opening_ = seeking_ = false;
    error_ = std::move(error);
    decoder_.reset();  // its worker has stopped; free what it held
    audio_->Clear();
}

// Shows everything due, so the newest due picture wins. At position 0.50 with pictures at 0.40,
// 0.48 and 0.52 queued, the first two are presented in turn, 0.48 stays on screen and 0.52 stays
// queued.
void MediaPlayer::PresentDueFrames() {
    while (true) {
        auto next = decoder_->NextFrameTime();
        if (next && *next <= position_ + Epsilon) {
            if (auto f = decoder_->PopFrame()) Present(std::move(*f));
            continue;
        }
        // A queued later picture proves nothing due is missing. With an empty queue the real clock
        // moves on, while lockstep waits for more unless the stream has ended or failed.
        if (next || !lockstep_ || decoder_->EndOfStream() || decoder_->Error()) return;
        if (!decoder_->WaitForFrame(DecoderTimeout)) {
            Fail(MediaError{MediaErrorCode::Timeout, fmt::format("Video '{}': the decoder gave no answer", file_.string())});
            return;
        }
    }
}

void MediaPlayer::Tick() {
    if (!decoder_ || failed_) return;
    std::vector<Raise> raises;
    if (opening_ || seeking_) {
        if (lockstep_ && !decoder_->WaitForFrame(DecoderTimeout)) {
            Fail(MediaError{MediaErrorCode::Timeout, fmt::format("Video '{}': the decoder gave no answer", file_.string())});
        } else if (auto f = decoder_->PopFrame()) {
            Present(std::move(*f));
            if (opening_) {
                opening_ = false;
                position_ = 0.0;
                if (autoPlay_) playing_ = true;
                raises.push_back(Raise::FirstFrame);
            } else {
                seeking_ = false;
                raises.push_back(Raise::Seeked);
            }
        } else if (seeking_ && decoder_->EndOfStream()) {
            seeking_ = false;  // nothing after the target: the picture on screen stays
            raises.push_back(Raise::Seeked);
        }
    } else if (playing_ && !finished_) {
        position_ += runtime_.GetTime().unscaledDeltaTime;
        PresentDueFrames();
        // PresentDueFrames may have failed the player, hence the null test. The last picture is
        // held until EndTime, and an overshoot such as 10.01 against 10.0 is set back to 10.0.
        if (decoder_ && decoder_->EndOfStream() && !decoder_->NextFrameTime() &&
            position_ + Epsilon >= decoder_->EndTime()) {
            finished_ = true;
            position_ = decoder_->EndTime();
        }
    }
    // Polled while paused as well, so a decoder error does not wait for Play.
    if (decoder_) {
        if (auto e = decoder_->Error()) Fail(std::move(*e));
    }
    if (error_ && failed_) raises.push_back(Raise::Error);
    SyncAudio();

    // Raised last: a handler may open, close or seek this player.
    for (Raise r : raises) {
        switch (r) {
            case Raise::FirstFrame: FirstFrameReady.Raise(); break;
            case Raise::Seeked: FinishedSeeking.Raise(); break;
            case Raise::Error: {
                // The handler gets a local copy because an Open or Close inside it resets error_.
                // Emptying error_ first also means each failure is raised once.
                MediaError e = *error_;
                error_.reset();
                Error.Raise(e);
                break;
            }
        }
    }
}

}  // namespace engine
