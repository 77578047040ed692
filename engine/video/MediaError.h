#pragma once
#include <string>

namespace engine {

enum class MediaErrorCode {
    FileNotFound,   // no such local file
    Unreadable,     // empty, truncated or not a container we can read
    Unsupported,    // a container or codec we do not ship (we play MP4 with H.264 video and AAC sound)
    NoVideo,        // no video stream
    DecodeFailed,   // no picture could be decoded, or decoding broke off mid-stream
    Timeout,        // the decoder gave no answer in time
};

const char* ToString(MediaErrorCode code);

// Why a MediaPlayer gave up on a file; `message` names the file.
struct MediaError {
    MediaErrorCode code;
    std::string message;
};

}  // namespace engine
