/*
 * Maps a MediaErrorCode to its enumerator's name as a string literal, which the caller must not
 * free; a value without a case gives "?" rather than null.
 */
#include "engine/video/MediaError.h"

namespace engine {

const char* ToString(MediaErrorCode code) {
    switch (code) {
        case MediaErrorCode::FileNotFound: return "FileNotFound";
        case MediaErrorCode::Unreadable: return "Unreadable";
        case MediaErrorCode::Unsupported: return "Unsupported";
        case MediaErrorCode::NoVideo: return "NoVideo";
        case MediaErrorCode::DecodeFailed: return "DecodeFailed";
        case MediaErrorCode::Timeout: return "Timeout";
    }
    return "?";
}

}  // namespace engine
