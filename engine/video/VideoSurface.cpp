/*
 * Keeps a texture in step with a player's current frame. Emit and CurrentPicture both go through
 * Sync, which converts the planes to RGBA when the frame serial has moved and otherwise reuses the
 * texture. The texture, scaler and serial are mutable caches, because drawing is const.
 */
#include "engine/video/VideoSurface.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <stdexcept>

#include "engine/audio/FfmpegLibrary.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/video/MediaPlayer.h"

namespace engine {

void VideoSurface::ScalerDeleter::operator()(SwsContext* c) const { Ffmpeg().sws_freeContext(c); }

VideoSurface::VideoSurface() = default;

VideoSurface::VideoSurface(MediaPlayer* player) { SetPlayer(player); }

VideoSurface::~VideoSurface() = default;

void VideoSurface::SetPlayer(MediaPlayer* player) {
    // Compared through Player(), so a new player at the address of a destroyed one is not taken
    // for the old one.
    if (player == Player()) return;
    player_ = player;
    playerAlive_ = player ? player->Lifetime() : std::weak_ptr<const void>();
    // Two players can have equal serials, so this flag is what forces a conversion after a switch.
    showing_ = false;
    serial_ = 0;
}

MediaPlayer* VideoSurface::Player() const { return playerAlive_.expired() ? nullptr : player_; }

const Texture* VideoSurface::CurrentPicture() const { return Sync() ? texture_.get() : nullptr; }

bool VideoSurface::Sync() const {
    MediaPlayer* player = Player();
    const VideoFrame* frame = player ? player->CurrentFrame() : nullptr;
    if (!frame || frame->width <= 0 || frame->height <= 0) {
        showing_ = false;
        return false;
    }
    // Serials start above 0 once a frame exists, so a fresh player or surface always converts.
    if (showing_ && serial_ == player->FrameSerial()) return true;
    if (!texture_ || texture_->Width() != frame->width || texture_->Height() != frame->height) {
        texture_ = Texture::Create("VideoSurface", frame->width, frame->height);
    }
    // sws_getCachedContext either returns the old context or frees it and makes another, so
    // ownership is released to it first. Source and target sizes match: only the pixel format
    // changes here, and stretching is left to the draw.
    scaler_.reset(Ffmpeg().sws_getCachedContext(scaler_.release(), frame->width, frame->height,
                                                AV_PIX_FMT_YUV420P, frame->width, frame->height, AV_PIX_FMT_RGBA,
                                                SWS_POINT, nullptr, nullptr, nullptr));
    if (!scaler_) throw std::runtime_error("Cannot convert video frames for display");
    SDL_Surface* s = texture_->Surface();
    // RGBA is packed into one plane, so the other three entries stay empty.
    uint8_t* dst[4] = {static_cast<uint8_t*>(s->pixels), nullptr, nullptr, nullptr};
    int dstPitch[4] = {s->pitch, 0, 0, 0};
    Ffmpeg().sws_scale(scaler_.get(), frame->planes, frame->pitches, 0, frame->height, dst, dstPitch);
    texture_->MarkChanged();
    // Recorded only after the conversion, so a throw above leaves the frame to be tried again on
    // the next call.
    serial_ = player->FrameSerial();
    showing_ = true;
    return true;
}

void VideoSurface::Emit(DrawList& list, const Matrix2D& toWindow) const {
    if (!Sync()) return;
    list.AddRect(texture_.get(), toWindow * GetTransform().WorldMatrix(), LocalRect(), Rect{0, 0, 1, 1}, GetColor());
}

}  // namespace engine
