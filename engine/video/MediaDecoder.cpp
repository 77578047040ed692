/*
 * Decodes one local video on a worker thread, passing pictures to the owning thread through a
 * short queue and sound to an audio stream. Run opens the file, then loops: read a packet, send it
 * to its decoder, and pass each decoded picture through HandleVideoFrame to Push. `mutex_` guards
 * the queue and the error, end and seek state; `workerWake_` wakes the worker and `mainWake_` a
 * waiting owner. Seek raises `seekSerial_`, and the worker copies it to `handledSerial_` before it
 * seeks; while the two differ, Push throws pictures away.
 */
#include "engine/video/MediaDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>
#include <vector>

#include "engine/audio/FfmpegHandles.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/PcmConverter.h"

namespace engine {
namespace {

using ffmpeg::AvError;
using ffmpeg::CodecFreer;
using ffmpeg::FormatCloser;
using ffmpeg::FrameFreer;
using ffmpeg::PacketFreer;
struct SwsFreer {
    void operator()(SwsContext* c) const { Ffmpeg().sws_freeContext(c); }
};

// The demuxers of the MP4 family; anything else is refused before it is parsed.
constexpr const char* Containers = "mov,mp4,m4a,3gp,3g2,mj2";
// Decoding threads per player: enough for 720p in real time, few enough for six players at once.
constexpr int MaxDecodeThreads = 4;
// How long the worker waits for room in a full audio stream before it looks again.
constexpr auto AudioRetry = std::chrono::milliseconds(4);

}  // namespace

// Thrown by the worker's steps and turned into `error_` by Run. It does not derive from
// std::exception, so Run needs a separate catch for it.
struct MediaDecoder::Failure {
    MediaErrorCode code;
    std::string message;
};

// FFmpeg state used by the worker without a lock. One packet and one frame are reused throughout,
// the frame by both picture and sound decoding, so each must be unreferenced before its next use.
struct MediaDecoder::Av {
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecFreer> video;
    std::unique_ptr<AVCodecContext, CodecFreer> audio;
    int videoIndex = -1;
    int audioIndex = -1;
    AVRational videoTimeBase{1, 1};
    AVRational audioTimeBase{1, 1};
    std::unique_ptr<AVPacket, PacketFreer> packet{Ffmpeg().av_packet_alloc()};
    std::unique_ptr<AVFrame, FrameFreer> frame{Ffmpeg().av_frame_alloc()};
    std::unique_ptr<SwsContext, SwsFreer> sws;
    std::optional<PcmConverter> pcm;
    std::vector<float> samples;
    double origin = 0.0;  // the video stream's start, time 0 for the player
    // Not reset by a seek: it separates a stream that never decodes from a seek that merely yields
    // no new picture.
    bool anyPicture = false;
    double frameDuration = 1.0 / 30.0;
};

MediaDecoder::MediaDecoder(std::filesystem::path file, std::shared_ptr<AudioStream> audio)
    : file_(std::move(file)), audio_(std::move(audio)), av_(std::make_unique<Av>()), thread_([this] { Run(); }) {}

// `stop_` changes under the mutex so the worker cannot test its wait condition, miss the change
// and then sleep through the notify. `interrupt_` is separate because FFmpeg polls it through
// Interrupt during blocking reads, where a condition variable cannot reach.
MediaDecoder::~MediaDecoder() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    interrupt_ = true;
    workerWake_.notify_all();
    thread_.join();
}

int MediaDecoder::Interrupt(void* self) { return static_cast<MediaDecoder*>(self)->interrupt_ ? 1 : 0; }

std::optional<MediaError> MediaDecoder::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

bool MediaDecoder::EndOfStream() const {
    std::lock_guard lock(mutex_);
    return eos_;
}

double MediaDecoder::EndTime() const {
    std::lock_guard lock(mutex_);
    return endTime_;
}

double MediaDecoder::Duration() const {
    std::lock_guard lock(mutex_);
    return duration_;
}

std::optional<double> MediaDecoder::NextFrameTime() const {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return std::nullopt;
    return queue_.front().time;
}

std::optional<VideoFrame> MediaDecoder::PopFrame() {
    std::optional<VideoFrame> f;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return std::nullopt;
        f = std::move(queue_.front());
        queue_.pop_front();
    }
    workerWake_.notify_all();
    return f;
}

// Calls made before the worker wakes collapse into one, since it reads only the newest target and
// serial. Clearing `eos_` keeps WaitForFrame from returning for the old end.
void MediaDecoder::Seek(double seconds) {
    {
        std::lock_guard lock(mutex_);
        ++seekSerial_;
        seekTarget_ = std::max(0.0, seconds);
        queue_.clear();
        eos_ = false;
    }
    workerWake_.notify_all();
}

bool MediaDecoder::WaitForFrame(double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    return mainWake_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                              [this] { return !queue_.empty() || eos_ || error_.has_value(); });
}

// Exceptions have to stop here, because one that leaves a thread function ends the process. Once
// `stop_` is set a failure is not recorded, as an aborted read is then expected.
void MediaDecoder::Run() {
    try {
        Open();
        Loop();
    } catch (const Failure& f) {
        std::lock_guard lock(mutex_);
        if (!stop_) error_ = MediaError{f.code, fmt::format("Video '{}': {}", file_.string(), f.message)};
    } catch (const std::exception& e) {
        std::lock_guard lock(mutex_);
        if (!stop_) error_ = MediaError{MediaErrorCode::DecodeFailed, fmt::format("Video '{}': {}", file_.string(), e.what())};
    }
    // Wakes a WaitForFrame call that would otherwise sit out its whole timeout after a failure.
    mainWake_.notify_all();
}

void MediaDecoder::Open() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) throw Failure{MediaErrorCode::FileNotFound, "no such file"};
    if (!std::filesystem::is_regular_file(file_, ec)) throw Failure{MediaErrorCode::Unreadable, "not a file"};
    // On failure file_size returns the largest value, not 0, so `ec` has to be tested too, and
    // after the call.
    if (std::filesystem::file_size(file_, ec) == 0 || ec) throw Failure{MediaErrorCode::Unreadable, "empty file"};

    AVFormatContext* raw = Ffmpeg().avformat_alloc_context();
    if (!raw) throw Failure{MediaErrorCode::DecodeFailed, "out of memory"};
    // The context is allocated by hand so that the callback is in place before
    // avformat_open_input, which can itself block.
    raw->interrupt_callback = AVIOInterruptCB{&MediaDecoder::Interrupt, this};
    AVDictionary* options = nullptr;
    Ffmpeg().av_dict_set(&options, "protocol_whitelist", "file", 0);
    Ffmpeg().av_dict_set(&options, "format_whitelist", Containers, 0);
    // The prefix makes FFmpeg take the rest as a path; a colon in a bare file name could be read
    // as a protocol.
    std::string url = "file:" + file_.string();
    int rc = Ffmpeg().avformat_open_input(&raw, url.c_str(), nullptr, &options);  // frees `raw` on failure
    // The open call leaves the options it did not use in the dictionary, so it is freed on success
    // and on failure alike.
    Ffmpeg().av_dict_free(&options);
    if (rc < 0) throw Failure{MediaErrorCode::Unreadable, "cannot read it as MP4: " + AvError(rc)};
    av_->format.reset(raw);
    AVFormatContext* format = raw;

    av_->videoIndex = Ffmpeg().av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (av_->videoIndex < 0) throw Failure{MediaErrorCode::NoVideo, "no video stream"};
    AVStream* video = format->streams[av_->videoIndex];
    if (video->codecpar->codec_id != AV_CODEC_ID_H264)
        throw Failure{MediaErrorCode::Unsupported,
                      fmt::format("video codec {} is not H.264", Ffmpeg().avcodec_get_name(video->codecpar->codec_id))};
    if (audio_) {
        // Naming the video stream as related prefers sound from the same program. Having no sound
        // stream is fine and leaves the index negative.
        av_->audioIndex = Ffmpeg().av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, av_->videoIndex, nullptr, 0);
        if (av_->audioIndex >= 0) {
            AVCodecID id = format->streams[av_->audioIndex]->codecpar->codec_id;
            if (id != AV_CODEC_ID_AAC)
                throw Failure{MediaErrorCode::Unsupported,
                              fmt::format("sound codec {} is not AAC", Ffmpeg().avcodec_get_name(id))};
        }
    }
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        // The demuxer then drops these packets itself, so Loop does not spend time on them.
        if (static_cast<int>(i) != av_->videoIndex && static_cast<int>(i) != av_->audioIndex)
            format->streams[i]->discard = AVDISCARD_ALL;
    }
    // A download cut short keeps an index that points past the end of the file: refuse it now rather
    // than play part of it and stop.
    const auto size = static_cast<int64_t>(std::filesystem::file_size(file_, ec));
    for (int index : {av_->videoIndex, av_->audioIndex}) {
        if (index < 0) continue;
        AVStream* s = format->streams[index];
        for (int i = 0, n = Ffmpeg().avformat_index_get_entries_count(s); i < n; ++i) {
            const AVIndexEntry* e = Ffmpeg().avformat_index_get_entry(s, i);
            // In a file of 1000 bytes, an entry at 900 with size 200 ends at 1100 and is refused.
            if (e && e->pos + e->size > size) throw Failure{MediaErrorCode::Unreadable, "the file is cut short"};
        }
    }

    // The stream's parameters and the thread count must be set before avcodec_open2, which
    // configures the decoder from them. The context is owned from the start, so a throw here does
    // not leak it.
    auto openCodec = [&](AVStream* stream, int threads) {
        const AVCodec* codec = Ffmpeg().avcodec_find_decoder(stream->codecpar->codec_id);
        if (!codec) throw Failure{MediaErrorCode::Unsupported, "no decoder"};
        std::unique_ptr<AVCodecContext, CodecFreer> ctx(Ffmpeg().avcodec_alloc_context3(codec));
        if (!ctx) throw Failure{MediaErrorCode::DecodeFailed, "out of memory"};
        int r = Ffmpeg().avcodec_parameters_to_context(ctx.get(), stream->codecpar);
        ctx->pkt_timebase = stream->time_base;
        ctx->thread_count = threads;
        if (r >= 0) r = Ffmpeg().avcodec_open2(ctx.get(), codec, nullptr);
        if (r < 0) throw Failure{MediaErrorCode::DecodeFailed, "cannot start the decoder: " + AvError(r)};
        return ctx;
    };
    // hardware_concurrency may return 0, which the clamp turns into 1; 16 cores give 4.
    int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MaxDecodeThreads);
    av_->video = openCodec(video, threads);
    av_->videoTimeBase = video->time_base;
    // A start_time of 3000 in a time base of 1/30000 is 0.1 seconds.
    if (video->start_time != AV_NOPTS_VALUE) av_->origin = static_cast<double>(video->start_time) * av_q2d(video->time_base);
    // The average rate is preferred. A rate of 25/1 is inverted to 0.04 seconds per picture; with
    // neither rate known, the default stays.
    AVRational rate = video->avg_frame_rate.num > 0 ? video->avg_frame_rate : video->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) av_->frameDuration = av_q2d(av_inv_q(rate));
    if (av_->audioIndex >= 0) {
        av_->audio = openCodec(format->streams[av_->audioIndex], 1);
        av_->audioTimeBase = format->streams[av_->audioIndex]->time_base;
    }
    std::lock_guard lock(mutex_);
    // FFmpeg counts this in microseconds, so 12500000 becomes 12.5. The lock is needed because
    // Duration() may already be called from the owning thread.
    if (format->duration > 0) duration_ = static_cast<double>(format->duration) / AV_TIME_BASE;
}

void MediaDecoder::Loop() {
    AVPacket* packet = av_->packet.get();
    while (true) {
        {
            std::unique_lock lock(mutex_);
            // A pending seek wakes the worker even at the end of the stream or with a full queue.
            // Room is checked before each packet, not each picture, so a packet that releases
            // several pictures can take the queue past QueueCapacity.
            workerWake_.wait(lock, [this] {
                return stop_ || seekSerial_ != handledSerial_ || (!eos_ && queue_.size() < QueueCapacity);
            });
            if (stop_) return;
            if (seekSerial_ != handledSerial_) {
                handledSerial_ = seekSerial_;
                double target = seekTarget_;
                // Seeking reads the file, so the lock is let go first to keep the owner from
                // blocking. The `continue` then checks for a newer seek before any packet is read.
                lock.unlock();
                DoSeek(target);
                continue;
            }
        }
        int rc = Ffmpeg().av_read_frame(av_->format.get(), packet);
        if (rc == AVERROR_EOF) {
            // A null packet makes the decoder give out the pictures it still holds back for
            // reordering. It accepts no more packets until DoSeek flushes it.
            Ffmpeg().avcodec_send_packet(av_->video.get(), nullptr);
            DrainVideo();
            if (discarding_ && lastSkipped_) {  // a seek past the last picture shows the last picture
                discarding_ = false;
                Push(std::move(*lastSkipped_));
            }
            lastSkipped_.reset();
            if (!av_->anyPicture) throw Failure{MediaErrorCode::DecodeFailed, "no picture could be decoded"};
            {
                std::lock_guard lock(mutex_);
                // A Seek made during the drain has already cleared `eos_`; setting it now would
                // report the old position's end. With the last picture at 9.96 and 0.04 seconds
                // per picture, the end is 10.0.
                if (handledSerial_ == seekSerial_) {
                    eos_ = true;
                    endTime_ = lastTime_ + av_->frameDuration;
                }
            }
            mainWake_.notify_all();
            continue;
        }
        if (rc < 0) {
            // A read aborted by the destructor also returns an error, but it is a normal stop.
            if (interrupt_) return;
            throw Failure{MediaErrorCode::DecodeFailed, "reading broke off: " + AvError(rc)};
        }
        if (packet->stream_index == av_->videoIndex) SendVideo(packet);
        else if (packet->stream_index == av_->audioIndex) DecodeAudio(packet);
        Ffmpeg().av_packet_unref(packet);
    }
}

// Decoding can only start at a keyframe, so this jumps to one at or before the target and sets the
// limits below which pictures and sound are dropped on the way there.
void MediaDecoder::DoSeek(double target) {
    if (audio_) audio_->Clear();
    // The player's time 0 is the stream's `origin`: a target of 2 with origin 0.1 and time base
    // 1/30000 gives 63000.
    auto ts = static_cast<int64_t>((target + av_->origin) / av_q2d(av_->videoTimeBase));
    int rc = Ffmpeg().av_seek_frame(av_->format.get(), av_->videoIndex, ts, AVSEEK_FLAG_BACKWARD);
    // If no position is found for the target, start from the beginning and let the discarding do
    // the rest.
    if (rc < 0) rc = Ffmpeg().av_seek_frame(av_->format.get(), av_->videoIndex, 0, AVSEEK_FLAG_BACKWARD);
    if (rc < 0) throw Failure{MediaErrorCode::DecodeFailed, "cannot seek: " + AvError(rc)};
    // Drops pictures still held from the old position and ends the draining state left by an end
    // of stream.
    Ffmpeg().avcodec_flush_buffers(av_->video.get());
    if (av_->audio) Ffmpeg().avcodec_flush_buffers(av_->audio.get());
    if (av_->pcm) av_->pcm->Reset();
    // The picture shown at `target` is the last one starting at or before it.
    discardBefore_ = target - av_->frameDuration * 0.5;
    discarding_ = true;
    audioFrom_ = target;
    lastSkipped_.reset();
    // Push only ever raises this value, so after a seek backwards the old, later time would
    // otherwise remain and spoil EndTime.
    lastTime_ = 0.0;
}

// Draining after each packet makes room in the decoder for the next one.
void MediaDecoder::SendVideo(const void* packet) {
    int rc = Ffmpeg().avcodec_send_packet(av_->video.get(), static_cast<const AVPacket*>(packet));
    if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) {
        // H.264 decoders shrug off a damaged slice; a run of failures means the stream is broken.
        if (++videoErrors_ > 8) throw Failure{MediaErrorCode::DecodeFailed, "video does not decode: " + AvError(rc)};
    }
    DrainVideo();
}

void MediaDecoder::DrainVideo() {
    while (true) {
        int rc = Ffmpeg().avcodec_receive_frame(av_->video.get(), av_->frame.get());
        // EAGAIN means the decoder needs another packet, EOF that it is fully drained; neither is
        // a failure.
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return;
        if (rc < 0) {
            if (++videoErrors_ > 8) throw Failure{MediaErrorCode::DecodeFailed, "video does not decode: " + AvError(rc)};
            return;
        }
        videoErrors_ = 0;
        HandleVideoFrame();
        Ffmpeg().av_frame_unref(av_->frame.get());
    }
}

// Turns the shared frame into a planar 4:2:0 VideoFrame with its own storage, then either keeps it
// as `lastSkipped_` or queues it.
void MediaDecoder::HandleVideoFrame() {
    AVFrame* in = av_->frame.get();
    int64_t pts = in->best_effort_timestamp;
    // Without a timestamp the picture is placed one frame after the last queued one: 1.00 becomes
    // 1.04 at 25 pictures per second. `origin` is added because it is subtracted again below.
    double absolute = pts == AV_NOPTS_VALUE ? av_->origin + lastTime_ + av_->frameDuration
                                            : static_cast<double>(pts) * av_q2d(av_->videoTimeBase);
    av_->anyPicture = true;
    double time = std::max(0.0, absolute - av_->origin);

    std::unique_ptr<AVFrame, FrameFreer> out(Ffmpeg().av_frame_alloc());
    if (!out) throw Failure{MediaErrorCode::DecodeFailed, "out of memory"};
    if (in->format == AV_PIX_FMT_YUV420P || in->format == AV_PIX_FMT_YUVJ420P) {
        // Both formats share one plane layout, so the buffers move over without a copy. The move
        // empties `in`, which is why the size is read from `out` further down.
        Ffmpeg().av_frame_move_ref(out.get(), in);
    } else {
        // sws_getCachedContext either returns the old context or frees it and makes a new one, so
        // ownership is released first to avoid a double free.
        av_->sws.reset(Ffmpeg().sws_getCachedContext(av_->sws.release(), in->width, in->height,
                                                     static_cast<AVPixelFormat>(in->format), in->width, in->height,
                                                     AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
        // av_frame_get_buffer sizes the planes from these three fields, so they must be set before
        // it.
        out->format = AV_PIX_FMT_YUV420P;
        out->width = in->width;
        out->height = in->height;
        if (!av_->sws || Ffmpeg().av_frame_get_buffer(out.get(), 0) < 0)
            throw Failure{MediaErrorCode::DecodeFailed, "cannot convert its pictures"};
        Ffmpeg().sws_scale(av_->sws.get(), in->data, in->linesize, 0, in->height, out->data, out->linesize);
    }
    VideoFrame frame;
    frame.width = out->width;
    frame.height = out->height;
    for (int i = 0; i < 3; ++i) {
        // These pointers reach into the AVFrame's buffers and are valid only as long as `storage`
        // keeps it.
        frame.planes[i] = out->data[i];
        frame.pitches[i] = out->linesize[i];
    }
    frame.time = time;
    // The last holder frees the AVFrame. The deleter captures nothing, so a picture may outlive
    // the decoder that made it.
    frame.storage = std::shared_ptr<const void>(out.release(), [](const void* f) {
        auto* p = static_cast<AVFrame*>(const_cast<void*>(f));
        Ffmpeg().av_frame_free(&p);
    });

    // For a target of 2.0 at 0.04 seconds per picture the limit is 1.98: the picture at 1.96 is
    // held back and the one at 2.0 is queued. The held one matters if the stream ends before the
    // limit is reached.
    if (discarding_ && time < discardBefore_) {
        lastSkipped_ = std::move(frame);
        return;
    }
    discarding_ = false;
    lastSkipped_.reset();
    Push(std::move(frame));
}

void MediaDecoder::Push(VideoFrame frame) {
    {
        std::lock_guard lock(mutex_);
        if (handledSerial_ != seekSerial_) return;  // decoded for a seek that has been replaced
        // Keeps the latest display time even if a picture carries an earlier one, since the end
        // time is built on it.
        lastTime_ = std::max(lastTime_, frame.time);
        queue_.push_back(std::move(frame));
    }
    mainWake_.notify_all();
}

// Decodes one sound packet, converts it to the stream's format, cuts what precedes `audioFrom_`
// and writes the rest.
void MediaDecoder::DecodeAudio(const void* packet) {
    AVCodecContext* codec = av_->audio.get();
    // A lost packet is a click.
    if (Ffmpeg().avcodec_send_packet(codec, static_cast<const AVPacket*>(packet)) < 0) return;
    AVFrame* f = av_->frame.get();
    while (Ffmpeg().avcodec_receive_frame(codec, f) >= 0) {
        // Without a timestamp the block counts as starting at `audioFrom_`, so nothing is cut from
        // it.
        double start = f->best_effort_timestamp == AV_NOPTS_VALUE
                           ? audioFrom_
                           : static_cast<double>(f->best_effort_timestamp) * av_q2d(av_->audioTimeBase) - av_->origin;
        av_->samples.clear();
        if (!av_->pcm) av_->pcm.emplace(*f);
        av_->pcm->Convert(f, av_->samples);
        Ffmpeg().av_frame_unref(f);
        // Samples are interleaved, so a frame is one sample for each channel.
        size_t frames = av_->samples.size() / AudioFormat::Channels;
        // Drop what lies before the picture we start from, so sound and picture begin together.
        size_t skip = 0;
        if (start < audioFrom_) {
            // With a SampleRate of 48000, a block starting 0.01 seconds early loses 480 frames.
            // The minimum keeps a block that lies wholly before the start within its length, and
            // it is then dropped entirely.
            skip = std::min(frames, static_cast<size_t>((audioFrom_ - start) * AudioFormat::SampleRate));
        }
        if (skip < frames) WriteAudio(av_->samples.data() + skip * AudioFormat::Channels, frames - skip);
    }
}

// Writes what fits and retries the rest until it is taken or has to be given up. `mutex_` must not
// be held on entry, since the loop locks it.
void MediaDecoder::WriteAudio(const float* samples, size_t frames) {
    size_t done = audio_->Write(samples, frames);
    while (done < frames) {
        std::unique_lock lock(mutex_);
        // Never hold the picture back for the sound: with no picture queued, the rest is dropped.
        if (stop_ || seekSerial_ != handledSerial_ || queue_.empty()) return;
        // No condition is given because a timeout, a popped picture, a seek and a stop all lead to
        // the same thing: another look at the checks above.
        workerWake_.wait_for(lock, AudioRetry);
        lock.unlock();
        done += audio_->Write(samples + done * AudioFormat::Channels, frames - done);
    }
}

}  // namespace engine
