/*
 * Forwards a component's calls to a single MediaPlayer, created on the first open or Player() call
 * and freed in OnDestroy.
 */
#include "engine/video/VideoPlayerComponent.h"

#include "engine/core/Runtime.h"
#include "engine/video/ShippedMedia.h"

namespace engine {

MediaPlayer& VideoPlayerComponent::Player() {
    if (!player_) player_ = std::make_unique<MediaPlayer>(Runtime::Current());
    return *player_;
}

void VideoPlayerComponent::Open(const std::filesystem::path& file, bool autoStart) {
    Player().Open(file, autoStart);
}

void VideoPlayerComponent::OpenShipped(const std::string& key, bool autoStart) {
    Player().Open(ShippedMediaPath(key), autoStart);
}

void VideoPlayerComponent::CloseMedia() {
    // Closing a component that never opened anything must not create a player just to close it.
    if (player_) player_->Close();
}

void VideoPlayerComponent::OnDestroy() {
    player_.reset();
}

}  // namespace engine
