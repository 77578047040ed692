/*
 * Wraps one libswresample context that turns decoded frames into interleaved stereo floats at the
 * mixer's rate. The constructor fixes the input format from the first frame, and Convert then
 * appends to the caller's vector. A failing FFmpeg call becomes a std::runtime_error carrying
 * FFmpeg's text.
 */
#include "engine/audio/PcmConverter.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include <stdexcept>
#include <string>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/FfmpegLibrary.h"

namespace engine {
namespace {
std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Ffmpeg().av_strerror(code, text, sizeof text);
    return text;
}
}  // namespace

void PcmConverter::Free::operator()(SwrContext* c) const { Ffmpeg().swr_free(&c); }

PcmConverter::PcmConverter(const AVFrame& first) {
    AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
    AVChannelLayout in{};
    // A frame may carry a channel count without saying which speaker each one is. The default
    // layout for that count is used then, or mono when even the count is missing.
    if (first.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || first.ch_layout.nb_channels <= 0) {
        Ffmpeg().av_channel_layout_default(&in, first.ch_layout.nb_channels > 0 ? first.ch_layout.nb_channels : 1);
    } else {
        Ffmpeg().av_channel_layout_copy(&in, &first.ch_layout);
    }
    // Read before the layout is released below, which clears the channel count.
    const bool mono = in.nb_channels == 1;
    SwrContext* raw = nullptr;
    int rc = Ffmpeg().swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_FLT, AudioFormat::SampleRate, &in,
                                          static_cast<AVSampleFormat>(first.format), first.sample_rate, 0, nullptr);
    Ffmpeg().av_channel_layout_uninit(&in);
    // Owned before rc is checked, so the throw below still frees the context.
    swr_.reset(raw);
    // Left to itself the resampler treats mono as a centre channel, 3 dB down on each side.
    static constexpr double MonoToStereo[2] = {1.0, 1.0};
    // A custom matrix has to be set before swr_init. The one input channel goes to left and right
    // at 1.0 each.
    if (rc >= 0 && mono) rc = Ffmpeg().swr_set_matrix(swr_.get(), MonoToStereo, 1);
    if (rc >= 0) rc = Ffmpeg().swr_init(swr_.get());
    if (rc < 0) throw std::runtime_error("cannot convert its samples: " + AvError(rc));
}

PcmConverter::~PcmConverter() = default;

void PcmConverter::Convert(const AVFrame* frame, std::vector<float>& out) {
    int inSamples = frame ? frame->nb_samples : 0;
    // An upper bound that includes samples held back from earlier calls, so the output is sized
    // for the worst case and trimmed afterwards. With 100 floats in out, room for 1056 stereo
    // frames and 1024 produced, it grows to 2212 and ends at 2148.
    int capacity = Ffmpeg().swr_get_out_samples(swr_.get(), inSamples);
    if (capacity <= 0) return;
    size_t base = out.size();
    out.resize(base + static_cast<size_t>(capacity) * AudioFormat::Channels);
    auto* dst = reinterpret_cast<uint8_t*>(out.data() + base);
    int got = Ffmpeg().swr_convert(swr_.get(), &dst, capacity,
                                   frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, inSamples);
    if (got < 0) {
        // Puts the caller's vector back to its old length, so a failure leaves no half-written
        // samples.
        out.resize(base);
        throw std::runtime_error("cannot convert its samples: " + AvError(got));
    }
    out.resize(base + static_cast<size_t>(got) * AudioFormat::Channels);
}

void PcmConverter::Reset() {
    // Draining into a scratch buffer empties the resampler's delay line.
    std::vector<float> scratch;
    Convert(nullptr, scratch);
}

}  // namespace engine
