#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Graphic.h"

struct SwsContext;

namespace engine {

class MediaPlayer;
class Texture;

// A UI picture (a Graphic: its rectangle, pivot, canvas layer and sibling order) showing a MediaPlayer's
// current frame stretched over its rectangle and tinted by its colour. It draws nothing while it has no
// player or the player has no picture (before the first frame, after Close); a paused or finished player
// keeps its picture, so the surface keeps showing it. The frame is converted to RGBA and uploaded only when
// the player's FrameSerial changes, at draw time, so a hidden surface costs nothing. The player is not owned;
// one that is destroyed reads as no player.
class VideoSurface : public Graphic {
public:
    VideoSurface();
    explicit VideoSurface(MediaPlayer* player);
    ~VideoSurface() override;

    void SetPlayer(MediaPlayer* player);
    // Null when none was set or the player is gone.
    MediaPlayer* Player() const;

    // The picture as drawn now, brought up to the player's current frame; null when there is none.
    const Texture* CurrentPicture() const;

protected:
    void Emit(DrawList& list, const Matrix2D& toWindow) const override;

private:
    struct ScalerDeleter {
        void operator()(SwsContext* c) const;
    };
    // Converts the player's frame when it is new; false when there is nothing to show.
    bool Sync() const;

    MediaPlayer* player_ = nullptr;
    std::weak_ptr<const void> playerAlive_;
    mutable std::shared_ptr<Texture> texture_;
    mutable std::unique_ptr<SwsContext, ScalerDeleter> scaler_;
    mutable uint64_t serial_ = 0;
    mutable bool showing_ = false;
};

}  // namespace engine
