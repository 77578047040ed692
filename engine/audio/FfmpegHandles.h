/*
 * Each deleter calls FFmpeg's own release function through the library loaded at run time, so a
 * unique_ptr frees its object on every exit path, including exceptions.
 */
#pragma once
// Owning handles for FFmpeg objects, shared by the sound decoder and the media player.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

#include <memory>
#include <string>

#include "engine/audio/FfmpegLibrary.h"

namespace engine::ffmpeg {

inline std::string AvError(int code) {
    // The text is zeroed, so it is a valid string whatever av_strerror leaves in it.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Ffmpeg().av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg's release functions take the address of a pointer and null it. Here that is the deleter's
// own copy, which is why the parameter is passed by value.
struct FormatCloser {
    void operator()(AVFormatContext* c) const { Ffmpeg().avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { Ffmpeg().avcodec_free_context(&c); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { Ffmpeg().av_packet_free(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { Ffmpeg().av_frame_free(&f); }
};

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;

}  // namespace engine::ffmpeg
