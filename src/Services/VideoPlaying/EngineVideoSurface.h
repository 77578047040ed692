#pragma once
#include "Services/VideoPlaying/EngineMediaPlayer.h"
#include "Services/VideoPlaying/IVideoSurface.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoSurface.h"

namespace app {

// One of the cartoon scene's video displays, on the object of an engine VideoSurface: it draws an
// EngineMediaPlayer's frame (a player of another kind shows as none), and raising it moves its object last
// among its siblings, so it is drawn over the other display.
class EngineVideoSurface final : public engine::Component, public IVideoSurface {
public:
    engine::VideoSurface* surface = nullptr;

    void SetPlayer(IMediaPlayer* player) override {
        player_ = player;
        auto* engineOne = dynamic_cast<EngineMediaPlayer*>(player);
        if (surface) surface->SetPlayer(engineOne ? &engineOne->Engine() : nullptr);
    }
    IMediaPlayer* Player() const override { return player_; }
    void SetColor(engine::Color color) override {
        if (surface) surface->SetColor(color);
    }
    void SetAsLastSibling() override { GetTransform().SetAsLastSibling(); }

private:
    IMediaPlayer* player_ = nullptr;
};

}  // namespace app
