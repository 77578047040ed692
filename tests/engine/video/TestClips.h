#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

// Small clips made with the ffmpeg command line once per machine and shared by the test processes (ctest
// runs each case in its own process). The set is built in a private folder and renamed into place, so
// processes racing to build it never see half a set.
inline fs::path TestClips() {
    static const fs::path dir = [] {
        fs::path final = fs::temp_directory_path() / "berryland-test-clips-v1";
        if (fs::exists(final / "done")) return final;
        fs::path work = final;
        work += ".tmp" + std::to_string(::getpid());
        fs::remove_all(work);
        fs::create_directories(work);
        auto ff = [&](const std::string& args, const std::string& out) {
            std::string cmd = "ffmpeg -nostdin -v error -y " + args + " '" + (work / out).string() + "'";
            if (std::system(cmd.c_str()) != 0) throw std::runtime_error("fixture command failed: " + cmd);
        };
        auto cut = [&](const std::string& from, const std::string& to, double fraction) {
            std::ifstream in(work / from, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::ofstream(work / to, std::ios::binary) << bytes.substr(0, static_cast<size_t>(bytes.size() * fraction));
        };
        // One second at 30 frames per second, 160x120, with a 440 Hz tone at amplitude 0.5.
        const std::string picture = "-f lavfi -i testsrc=size=160x120:rate=30:duration=1";
        const std::string tone = "-f lavfi -i 'aevalsrc=0.5*sin(2*PI*440*t):s=48000:d=1'";
        const std::string h264 = "-c:v libx264 -preset veryfast -pix_fmt yuv420p -g 10";
        ff(picture + " " + tone + " " + h264 + " -c:a aac -b:a 96k", "clip.mp4");
        ff("-f lavfi -i smptebars=size=160x120:rate=30:duration=1 " + tone + " " + h264 + " -c:a aac", "bars.mp4");
        ff(picture + " " + h264 + " -an", "silent.mp4");
        ff(picture + " " + tone + " " + h264 + " -c:a aac -movflags +faststart", "faststart.mp4");
        ff(tone + " -c:a aac", "sound_only.m4a");
        ff(picture + " -c:v mpeg4 -an", "mpeg4.mp4");
        ff(picture + " " + h264 + " -an", "clip.mkv");
        cut("clip.mp4", "truncated.mp4", 0.5);             // the index sits at the end: it is lost
        cut("faststart.mp4", "truncated_faststart.mp4", 0.5);  // the index survives, the pictures do not
        std::ofstream(work / "zero.mp4");
        std::ofstream(work / "garbage.mp4") << "not a video at all, only a line of text\n";
        std::ofstream(work / "done");
        std::error_code ec;
        fs::rename(work, final, ec);
        if (ec) fs::remove_all(work);  // another process won the race
        return final;
    }();
    return dir;
}
