// Mixer cost: 16 looping sources on two buses, rendered in device-sized blocks, as a share of one core;
// and the one-off cost of decoding a sound file into a clip.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/testing/TestHost.h"

namespace {

// Counted in stereo frames, so one block fills 2048 floats.
constexpr size_t Block = 1024;

// Builds interleaved stereo with the same sample left and right. The 0.05 amplitude leaves
// headroom: sixteen tones sum to at most 0.8 even at full volume.
std::shared_ptr<const engine::AudioClip> Tone(double hz, double seconds) {
    auto frames = static_cast<size_t>(seconds * engine::AudioFormat::SampleRate);
    std::vector<float> s(frames * 2);
    for (size_t i = 0; i < frames; ++i)
        s[2 * i] = s[2 * i + 1] = 0.05f * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i) / 48000.0));
    return std::make_shared<const engine::AudioClip>("tone", std::move(s));
}

void BM_Mix16Sources(benchmark::State& state) {
    engine::TestHost host;
    auto& mixer = host.GetRuntime().Service<engine::AudioMixer>();
    auto music = mixer.Bus("Music");
    auto effects = mixer.Bus("Effects");
    mixer.SetBusVolume(music, 0.8f);
    // Odd sources go to music and even ones to effects, eight each. Lengths run from 0.5 to 2.0 s,
    // so the loops wrap at different times.
    for (int i = 0; i < 16; ++i) {
        auto s = mixer.CreateSource(i % 2 ? music : effects);
        mixer.SetClip(s, Tone(220.0 + 30.0 * i, 0.5 + 0.1 * i));
        mixer.SetLoop(s, true);
        mixer.SetVolume(s, 0.5f);
        mixer.Play(s);
    }
    std::vector<float> out(Block * 2);
    // Started after the setup, so making the tones is not counted.
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        mixer.Mix(out.data(), Block);
        benchmark::DoNotOptimize(out.data());
    }
    double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Seconds of sound produced. At 48000 Hz, 1000 blocks last about 21.3 s, so mixing them in
    // 0.213 s gives 1 percent.
    double played = static_cast<double>(state.iterations()) * Block / engine::AudioFormat::SampleRate;
    state.counters["core_pct"] = 100.0 * spent / played;  // target: under 5
}
BENCHMARK(BM_Mix16Sources);

void BM_DecodeOgg10s(benchmark::State& state) {
    // The process id keeps runs going on at the same time from sharing a file.
    auto file = std::filesystem::temp_directory_path() / ("berryland-bench-" + std::to_string(::getpid()) + ".ogg");
    std::string cmd = "ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=440:duration=10 -c:a libvorbis '" +
                      file.string() + "'";
    if (std::system(cmd.c_str()) != 0) {
        state.SkipWithError("ffmpeg could not make the test file");
        return;
    }
    // The file is made before this loop and removed after it, so neither step is timed.
    for (auto _ : state) benchmark::DoNotOptimize(engine::AudioDecoder::DecodeFile(file, "tone"));
    std::filesystem::remove(file);
}
BENCHMARK(BM_DecodeOgg10s)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
