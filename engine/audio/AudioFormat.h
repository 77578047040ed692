#pragma once

namespace engine {

// The one sample format the mixer works in: interleaved 32-bit float stereo at 48 kHz. Clips are resampled
// to it once when they are decoded and stream inputs are written in it, so mixing never converts.
struct AudioFormat {
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;
};

}  // namespace engine
