#pragma once
#include <filesystem>

#include "engine/core/Event.h"
#include "engine/video/MediaError.h"

namespace app {

// One video player as the clip services use it. Events are raised on the main thread, in a frame's update.
// Open raises FirstFrameReady on every open (a re-open too) or Error when the file cannot be played.
// HasPicture says whether the player has a picture a surface could show now: false before the first
// picture and after Close.
class IMediaPlayer {
public:
    virtual ~IMediaPlayer() = default;

    virtual void Open(const std::filesystem::path& file, bool autoPlay) = 0;
    virtual void Close() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Seek(double seconds) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool HasPicture() const = 0;

    virtual engine::Event<>& FirstFrameReady() = 0;
    virtual engine::Event<>& FinishedSeeking() = 0;
    virtual engine::Event<const engine::MediaError&>& Error() = 0;
};

}  // namespace app
