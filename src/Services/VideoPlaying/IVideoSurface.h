#pragma once
#include "Services/VideoPlaying/IMediaPlayer.h"
#include "engine/core/Color.h"

namespace app {

// A display surface showing one player's picture, tinted by its colour, with a place among its sibling
// surfaces: the last sibling is drawn on top. A surface with no player, or whose player has no picture,
// shows nothing.
class IVideoSurface {
public:
    virtual ~IVideoSurface() = default;
    virtual void SetPlayer(IMediaPlayer* player) = 0;
    virtual IMediaPlayer* Player() const = 0;
    virtual void SetColor(engine::Color color) = 0;
    virtual void SetAsLastSibling() = 0;
};

}  // namespace app
