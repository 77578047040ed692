#pragma once
#include <memory>
#include <vector>

struct AVFrame;
struct SwrContext;

namespace engine {

// Turns decoded FFmpeg audio frames into the mixer's format (AudioFormat), resampling and remixing as
// needed. Made from the first decoded frame, since some decoders only settle their layout and rate then.
// Mono plays at full level on both sides. One converter per stream; not thread-safe.
class PcmConverter {
public:
    // Throws std::runtime_error with the reason when the frame's format cannot be converted.
    explicit PcmConverter(const AVFrame& first);
    ~PcmConverter();
    PcmConverter(const PcmConverter&) = delete;
    PcmConverter& operator=(const PcmConverter&) = delete;

    // Appends the converted frame to `out`; with nullptr, what the resampler still holds.
    void Convert(const AVFrame* frame, std::vector<float>& out);
    // Drops what the resampler holds (after a seek).
    void Reset();

private:
    struct Free {
        void operator()(SwrContext* c) const;
    };
    std::unique_ptr<SwrContext, Free> swr_;
};

}  // namespace engine
