#pragma once
#include <filesystem>
#include <string>

#include "support/FixtureFolder.h"

namespace fs = std::filesystem;

// Small sound files made with the ffmpeg command line once per machine.
inline fs::path SoundFiles() {
    static const fs::path dir = testsupport::FixtureFolder::Get("berryland-test-sounds-v2", [](auto& f) {
        // One second of a 440 Hz tone at amplitude 0.5, mono 44.1 kHz, so every file needs resampling.
        const std::string tone = "-f lavfi -i 'aevalsrc=0.5*sin(2*PI*440*t):s=44100:d=1' -ac 1";
        f.Ffmpeg(tone, "tone.wav");
        f.Ffmpeg(tone + " -c:a libvorbis", "tone.ogg");
        f.Ffmpeg(tone + " -c:a libmp3lame", "tone.mp3");
        f.Write("garbage.ogg", "this is not a sound file, only some text pretending to be one\n");
        f.Write("empty.wav", "");
    });
    return dir;
}
