#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/video/MediaPlayer.h"

namespace engine {

// A scene's video player: a MediaPlayer that lives as long as its component (closed and freed when the
// component is destroyed, so it never outlives its scene). Show it with a VideoSurface on Player().
// OpenShipped opens a video that ships with the app by its content key; with automatic start it plays as
// soon as its first picture is ready, and IsPlaying() reports from that frame on until it ends or fails.
// A missing or broken video never throws: the player raises Error and HasFailed() turns true.
class VideoPlayerComponent : public Component {
public:
    // Created on first use.
    MediaPlayer& Player();

    void Open(const std::filesystem::path& file, bool autoStart = true);
    void OpenShipped(const std::string& key, bool autoStart = true);
    // Closes the media; the player shows nothing until the next open.
    void CloseMedia();

    bool IsPlaying() const { return player_ && player_->IsPlaying(); }
    bool IsFinished() const { return player_ && player_->IsFinished(); }
    bool HasFailed() const { return player_ && player_->HasFailed(); }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<MediaPlayer> player_;
};

}  // namespace engine
