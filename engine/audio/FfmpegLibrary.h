#pragma once
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/core/SharedLibrary.h"

// The FFmpeg functions the engine calls, by the library that exports them.
#define ENGINE_FFMPEG_AVUTIL(X)                                                                                 \
    X(av_channel_layout_copy)                                                                                   \
    X(av_channel_layout_default)                                                                                \
    X(av_channel_layout_uninit)                                                                                 \
    X(av_dict_free)                                                                                             \
    X(av_dict_set)                                                                                              \
    X(av_frame_alloc)                                                                                           \
    X(av_frame_free)                                                                                            \
    X(av_frame_get_buffer)                                                                                      \
    X(av_frame_move_ref)                                                                                        \
    X(av_frame_unref)                                                                                           \
    X(av_log_set_level)                                                                                         \
    X(av_strerror)
#define ENGINE_FFMPEG_SWRESAMPLE(X)                                                                             \
    X(swr_alloc_set_opts2)                                                                                      \
    X(swr_convert)                                                                                              \
    X(swr_free)                                                                                                 \
    X(swr_get_out_samples)                                                                                      \
    X(swr_init)                                                                                                 \
    X(swr_set_matrix)
#define ENGINE_FFMPEG_SWSCALE(X)                                                                                \
    X(sws_freeContext)                                                                                          \
    X(sws_getCachedContext)                                                                                     \
    X(sws_scale)
#define ENGINE_FFMPEG_AVCODEC(X)                                                                                \
    X(av_packet_alloc)                                                                                          \
    X(av_packet_free)                                                                                           \
    X(av_packet_unref)                                                                                          \
    X(avcodec_alloc_context3)                                                                                   \
    X(avcodec_find_decoder)                                                                                     \
    X(avcodec_flush_buffers)                                                                                    \
    X(avcodec_free_context)                                                                                     \
    X(avcodec_get_name)                                                                                         \
    X(avcodec_open2)                                                                                            \
    X(avcodec_parameters_to_context)                                                                            \
    X(avcodec_receive_frame)                                                                                    \
    X(avcodec_send_packet)
#define ENGINE_FFMPEG_AVFORMAT(X)                                                                               \
    X(av_find_best_stream)                                                                                      \
    X(av_read_frame)                                                                                            \
    X(av_seek_frame)                                                                                            \
    X(avformat_alloc_context)                                                                                   \
    X(avformat_close_input)                                                                                     \
    X(avformat_find_stream_info)                                                                                \
    X(avformat_index_get_entries_count)                                                                         \
    X(avformat_index_get_entry)                                                                                 \
    X(avformat_open_input)

namespace engine {

// FFmpeg, loaded on first use instead of at process start: its libraries bring in about a hundred codec,
// TLS and hardware libraries, which the dynamic loader would otherwise map before the first frame. Each
// member is the FFmpeg function of the same name, typed from the headers compiled against; the versioned
// sonames of those headers are tried first, then the unversioned names. Get() loads once per process and is
// thread-safe; it throws LibraryLoadError naming the library that cannot be loaded or the function it lacks
// (a later call tries again). FFmpeg's own log is silenced on load: its failures reach callers as
// AudioLoadError or MediaError.
class FfmpegLibrary {
public:
    static const FfmpegLibrary& Get();

    FfmpegLibrary(const FfmpegLibrary&) = delete;
    FfmpegLibrary& operator=(const FfmpegLibrary&) = delete;

#define ENGINE_FFMPEG_MEMBER(fn) decltype(&::fn) fn = nullptr;
    ENGINE_FFMPEG_AVUTIL(ENGINE_FFMPEG_MEMBER)
    ENGINE_FFMPEG_SWRESAMPLE(ENGINE_FFMPEG_MEMBER)
    ENGINE_FFMPEG_SWSCALE(ENGINE_FFMPEG_MEMBER)
    ENGINE_FFMPEG_AVCODEC(ENGINE_FFMPEG_MEMBER)
    ENGINE_FFMPEG_AVFORMAT(ENGINE_FFMPEG_MEMBER)
#undef ENGINE_FFMPEG_MEMBER

private:
    FfmpegLibrary();

    // In dependency order, so each opens against the ones before it.
    SharedLibrary avutil_;
    SharedLibrary swresample_;
    SharedLibrary swscale_;
    SharedLibrary avcodec_;
    SharedLibrary avformat_;
};

// Shorthand for call sites: Ffmpeg().av_read_frame(...).
inline const FfmpegLibrary& Ffmpeg() { return FfmpegLibrary::Get(); }

}  // namespace engine
