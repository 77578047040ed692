/*
 * Decodes a sound file with FFmpeg in one blocking pass: open the container, pick the best audio
 * stream, open its decoder, then pump packets in and frames out until the decoder is drained. A
 * PcmConverter made from the first frame appends each frame to one sample vector, which becomes
 * the clip. Failures reported through Fail become an AudioLoadError, while packets that do not
 * decode are counted and skipped. The unique_ptr handles release the FFmpeg objects on every exit,
 * exceptions included.
 */
#include "engine/audio/AudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <fmt/format.h>

#include <optional>
#include <system_error>
#include <vector>

#include "engine/audio/FfmpegHandles.h"
#include "engine/audio/AudioLoadError.h"
#include "engine/audio/PcmConverter.h"

namespace engine {
namespace {

using ffmpeg::AvError;
using ffmpeg::CodecFreer;
using ffmpeg::FormatCloser;
using ffmpeg::FrameFreer;
using ffmpeg::PacketFreer;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
    throw AudioLoadError(fmt::format("Cannot load sound '{}': {}", file.string(), why));
}

}  // namespace

std::shared_ptr<const AudioClip> AudioDecoder::DecodeFile(const std::filesystem::path& file, std::string name) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing
    // filesystem_error, so it too ends as an AudioLoadError.
    if (!std::filesystem::is_regular_file(file, ec)) Fail(file, "no such file");

    AVDictionary* options = nullptr;
    // Limits the protocols FFmpeg may use to local files, also for a container that refers to
    // other resources.
    Ffmpeg().av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* rawFormat = nullptr;
    // The explicit prefix keeps a path containing a colon from being read as a protocol name.
    std::string url = "file:" + file.string();
    int rc = Ffmpeg().avformat_open_input(&rawFormat, url.c_str(), nullptr, &options);
    // FFmpeg leaves unused options in the dictionary, so it is freed before the result is checked,
    // on success and failure alike.
    Ffmpeg().av_dict_free(&options);
    if (rc < 0) Fail(file, "cannot open it: " + AvError(rc));
    // Ownership starts only after the check, because a failed open has already freed the context.
    std::unique_ptr<AVFormatContext, FormatCloser> format(rawFormat);
    if ((rc = Ffmpeg().avformat_find_stream_info(format.get(), nullptr)) < 0) Fail(file, "unreadable: " + AvError(rc));

    const AVCodec* decoder = nullptr;
    int streamIndex = Ffmpeg().av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (streamIndex < 0 || !decoder) Fail(file, "it holds no decodable audio");
    AVStream* stream = format->streams[streamIndex];

    std::unique_ptr<AVCodecContext, CodecFreer> codec(Ffmpeg().avcodec_alloc_context3(decoder));
    if (!codec) Fail(file, "out of memory");
    if ((rc = Ffmpeg().avcodec_parameters_to_context(codec.get(), stream->codecpar)) < 0 ||
        (rc = Ffmpeg().avcodec_open2(codec.get(), decoder, nullptr)) < 0)
        Fail(file, "cannot open its decoder: " + AvError(rc));

    std::optional<PcmConverter> converter;
    std::unique_ptr<AVPacket, PacketFreer> packet(Ffmpeg().av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(Ffmpeg().av_frame_alloc());
    std::vector<float> samples;
    int decodeErrors = 0;
    bool draining = false;
    while (true) {
        if (!draining) {
            rc = Ffmpeg().av_read_frame(format.get(), packet.get());
            if (rc == AVERROR_EOF) {
                draining = true;
                // A null packet switches the decoder to draining, so it hands out the frames it
                // still buffers.
                Ffmpeg().avcodec_send_packet(codec.get(), nullptr);
            } else if (rc < 0) {
                Fail(file, "read failed: " + AvError(rc));
            } else {
                // Packets of other streams, such as cover art, are skipped. A rejected packet does
                // not end the load, so a damaged spot costs only its own sound.
                if (packet->stream_index == streamIndex && Ffmpeg().avcodec_send_packet(codec.get(), packet.get()) < 0)
                    ++decodeErrors;
                Ffmpeg().av_packet_unref(packet.get());
            }
        }
        // Takes every frame that is ready before the next packet goes in, as a decoder with a full
        // output queue refuses input.
        while ((rc = Ffmpeg().avcodec_receive_frame(codec.get(), frame.get())) >= 0) {
            try {
                if (!converter) converter.emplace(*frame);
                converter->Convert(frame.get(), samples);
            } catch (const std::runtime_error& e) {
                Fail(file, e.what());
            }
            Ffmpeg().av_frame_unref(frame.get());
        }
        // EAGAIN just means the decoder wants another packet. Once draining there is nothing left
        // to send, so the loop ends even on an error rather than spin forever.
        if (rc != AVERROR_EOF && rc != AVERROR(EAGAIN)) ++decodeErrors;
        if (rc == AVERROR_EOF || draining) break;
    }
    try {
        // The closing call with a null frame must follow the last decoded frame. Without any
        // decoded frame there is no converter to finish.
        if (converter) converter->Convert(nullptr, samples);
    } catch (const std::runtime_error& e) {
        Fail(file, e.what());
    }
    // Decode errors matter only if nothing at all came out; otherwise the clip is made from what
    // did decode.
    if (samples.empty()) Fail(file, decodeErrors > 0 ? "its audio does not decode" : "it holds no samples");
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace engine
