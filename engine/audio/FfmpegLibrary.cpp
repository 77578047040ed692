/*
 * Opens the five FFmpeg libraries and fills the function pointer members from them. The
 * constructor opens the libraries in its initializer list, resolves each name in the header's
 * lists, and only then calls av_log_set_level, which is itself one of those pointers. Get keeps
 * the single instance.
 */
#include "engine/audio/FfmpegLibrary.h"

#include <string>
#include <vector>

namespace engine {
namespace {

// Candidate file names in the order they are tried: base "libx" with major 7 gives libx.so.7, then
// libx.so.
std::vector<std::string> Files(const std::string& base, int major) {
    return {base + ".so." + std::to_string(major), base + ".so"};
}

}  // namespace

FfmpegLibrary::FfmpegLibrary()
    : avutil_("libavutil", Files("libavutil", LIBAVUTIL_VERSION_MAJOR)),
      swresample_("libswresample", Files("libswresample", LIBSWRESAMPLE_VERSION_MAJOR)),
      swscale_("libswscale", Files("libswscale", LIBSWSCALE_VERSION_MAJOR)),
      avcodec_("libavcodec", Files("libavcodec", LIBAVCODEC_VERSION_MAJOR)),
      avformat_("libavformat", Files("libavformat", LIBAVFORMAT_VERSION_MAJOR)) {
// One macro per library, since the lists pass only a function name: fn is the member to fill and
// #fn the symbol to look up. A function put in the wrong list is looked up in the wrong library.
#define ENGINE_FFMPEG_RESOLVE_AVUTIL(fn) avutil_.Resolve(fn, #fn);
#define ENGINE_FFMPEG_RESOLVE_SWRESAMPLE(fn) swresample_.Resolve(fn, #fn);
#define ENGINE_FFMPEG_RESOLVE_SWSCALE(fn) swscale_.Resolve(fn, #fn);
#define ENGINE_FFMPEG_RESOLVE_AVCODEC(fn) avcodec_.Resolve(fn, #fn);
#define ENGINE_FFMPEG_RESOLVE_AVFORMAT(fn) avformat_.Resolve(fn, #fn);
    ENGINE_FFMPEG_AVUTIL(ENGINE_FFMPEG_RESOLVE_AVUTIL)
    ENGINE_FFMPEG_SWRESAMPLE(ENGINE_FFMPEG_RESOLVE_SWRESAMPLE)
    ENGINE_FFMPEG_SWSCALE(ENGINE_FFMPEG_RESOLVE_SWSCALE)
    ENGINE_FFMPEG_AVCODEC(ENGINE_FFMPEG_RESOLVE_AVCODEC)
    ENGINE_FFMPEG_AVFORMAT(ENGINE_FFMPEG_RESOLVE_AVFORMAT)
#undef ENGINE_FFMPEG_RESOLVE_AVUTIL
#undef ENGINE_FFMPEG_RESOLVE_SWRESAMPLE
#undef ENGINE_FFMPEG_RESOLVE_SWSCALE
#undef ENGINE_FFMPEG_RESOLVE_AVCODEC
#undef ENGINE_FFMPEG_RESOLVE_AVFORMAT
    // Chatter about partial files and skipped samples is not ours to show. Set before Get() hands out any
    // function, so no decoding thread runs yet.
    av_log_set_level(AV_LOG_FATAL);
}

const FfmpegLibrary& FfmpegLibrary::Get() {
    static const FfmpegLibrary library;
    return library;
}

}  // namespace engine
