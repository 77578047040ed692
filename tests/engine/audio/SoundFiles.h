#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Small sound files made with the ffmpeg command line once per machine and shared by the test processes
// (ctest runs each case in its own process). A set is built in a private folder and renamed into place,
// so processes racing to build it never see half a set.
inline fs::path SoundFiles() {
    static const fs::path dir = [] {
        fs::path final = fs::temp_directory_path() / "berryland-test-sounds-v2";
        if (fs::exists(final / "done")) return final;
        fs::path work = final;
        work += ".tmp" + std::to_string(::getpid());
        fs::remove_all(work);
        fs::create_directories(work);
        auto ff = [&](const std::string& args, const std::string& out) {
            std::string cmd = "ffmpeg -nostdin -v error -y " + args + " '" + (work / out).string() + "'";
            if (std::system(cmd.c_str()) != 0) throw std::runtime_error("fixture command failed: " + cmd);
        };
        // One second of a 440 Hz tone at amplitude 0.5, mono 44.1 kHz, so every file needs resampling.
        const std::string tone = "-f lavfi -i 'aevalsrc=0.5*sin(2*PI*440*t):s=44100:d=1' -ac 1";
        ff(tone, "tone.wav");
        ff(tone + " -c:a libvorbis", "tone.ogg");
        ff(tone + " -c:a libmp3lame", "tone.mp3");
        std::ofstream(work / "garbage.ogg") << "this is not a sound file, only some text pretending to be one\n";
        std::ofstream(work / "empty.wav");
        std::ofstream(work / "done");
        std::error_code ec;
        fs::rename(work, final, ec);
        if (ec) fs::remove_all(work);  // another process won the race
        return final;
    }();
    return dir;
}
