#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Decodes a whole sound file (WAV, OGG Vorbis, MP3 or anything else FFmpeg reads from a local file) into a
// clip in the mixer's format, resampling as needed. Blocking; safe on any thread.
class AudioDecoder {
public:
    // Throws AudioLoadError naming `file` when it is missing, unreadable, holds no audio or fails to decode.
    static std::shared_ptr<const AudioClip> DecodeFile(const std::filesystem::path& file, std::string name);
};

}  // namespace engine
