#include "engine/audio/AudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <fmt/format.h>

#include <optional>
#include <system_error>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioLoadError.h"

namespace engine {
namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct SwrFreer {
    void operator()(SwrContext* c) const { swr_free(&c); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw AudioLoadError(fmt::format("Cannot load sound '{}': {}", file.string(), why));
}

// Set up from the first decoded frame: some decoders only know their real layout and rate by then.
class Converter {
public:
    Converter(const std::filesystem::path& file, const AVFrame& first) : file_(file) {
        AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
        AVChannelLayout in{};
        if (first.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || first.ch_layout.nb_channels <= 0) {
            av_channel_layout_default(&in, first.ch_layout.nb_channels > 0 ? first.ch_layout.nb_channels : 1);
        } else {
            av_channel_layout_copy(&in, &first.ch_layout);
        }
        SwrContext* raw = nullptr;
        int rc = swr_alloc_set_opts2(&raw, &out, AV_SAMPLE_FMT_FLT, AudioFormat::SampleRate, &in,
                                     static_cast<AVSampleFormat>(first.format), first.sample_rate, 0, nullptr);
        const bool mono = in.nb_channels == 1;
        av_channel_layout_uninit(&in);
        swr_.reset(raw);
        // A mono sound plays at full level on both sides, not 3 dB down as a centre channel would.
        static constexpr double MonoToStereo[2] = {1.0, 1.0};
        if (rc >= 0 && mono) rc = swr_set_matrix(swr_.get(), MonoToStereo, 1);
        if (rc < 0 || (rc = swr_init(swr_.get())) < 0) Fail(file_, "cannot convert its samples: " + AvError(rc));
    }

    // Appends the converted frame (or, with nullptr, what the resampler still holds) to `out`.
    void Convert(const AVFrame* frame, std::vector<float>& out) {
        int inSamples = frame ? frame->nb_samples : 0;
        int capacity = swr_get_out_samples(swr_.get(), inSamples);
        if (capacity <= 0) return;
        size_t base = out.size();
        out.resize(base + static_cast<size_t>(capacity) * AudioFormat::Channels);
        uint8_t* dst = reinterpret_cast<uint8_t*>(out.data() + base);
        int got = swr_convert(swr_.get(), &dst, capacity, frame ? const_cast<const uint8_t**>(frame->extended_data)
                                                                 : nullptr,
                              inSamples);
        if (got < 0) Fail(file_, "cannot convert its samples: " + AvError(got));
        out.resize(base + static_cast<size_t>(got) * AudioFormat::Channels);
    }

private:
    std::filesystem::path file_;
    std::unique_ptr<SwrContext, SwrFreer> swr_;
};

}  // namespace

std::shared_ptr<const AudioClip> AudioDecoder::DecodeFile(const std::filesystem::path& file, std::string name) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) Fail(file, "no such file");
    // FFmpeg's own chatter (skipped samples, guessed layouts) is not ours to show; its errors reach the
    // caller as AudioLoadError.
    av_log_set_level(AV_LOG_FATAL);

    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* rawFormat = nullptr;
    std::string url = "file:" + file.string();
    int rc = avformat_open_input(&rawFormat, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) Fail(file, "cannot open it: " + AvError(rc));
    std::unique_ptr<AVFormatContext, FormatCloser> format(rawFormat);
    if ((rc = avformat_find_stream_info(format.get(), nullptr)) < 0) Fail(file, "unreadable: " + AvError(rc));

    const AVCodec* decoder = nullptr;
    int streamIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (streamIndex < 0 || !decoder) Fail(file, "it holds no decodable audio");
    AVStream* stream = format->streams[streamIndex];

    std::unique_ptr<AVCodecContext, CodecFreer> codec(avcodec_alloc_context3(decoder));
    if (!codec) Fail(file, "out of memory");
    if ((rc = avcodec_parameters_to_context(codec.get(), stream->codecpar)) < 0 ||
        (rc = avcodec_open2(codec.get(), decoder, nullptr)) < 0)
        Fail(file, "cannot open its decoder: " + AvError(rc));

    std::optional<Converter> converter;
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    std::vector<float> samples;
    int decodeErrors = 0;
    bool draining = false;
    while (true) {
        if (!draining) {
            rc = av_read_frame(format.get(), packet.get());
            if (rc == AVERROR_EOF) {
                draining = true;
                avcodec_send_packet(codec.get(), nullptr);
            } else if (rc < 0) {
                Fail(file, "read failed: " + AvError(rc));
            } else {
                if (packet->stream_index == streamIndex && avcodec_send_packet(codec.get(), packet.get()) < 0)
                    ++decodeErrors;
                av_packet_unref(packet.get());
            }
        }
        while ((rc = avcodec_receive_frame(codec.get(), frame.get())) >= 0) {
            if (!converter) converter.emplace(file, *frame);
            converter->Convert(frame.get(), samples);
            av_frame_unref(frame.get());
        }
        if (rc != AVERROR_EOF && rc != AVERROR(EAGAIN)) ++decodeErrors;
        if (rc == AVERROR_EOF || draining) break;
    }
    if (converter) converter->Convert(nullptr, samples);
    if (samples.empty()) Fail(file, decodeErrors > 0 ? "its audio does not decode" : "it holds no samples");
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace engine
