#pragma once
#include <filesystem>
#include <string>

#include "support/FixtureFolder.h"

namespace fs = std::filesystem;

// Small clips made with the ffmpeg command line once per machine.
inline fs::path TestClips() {
    static const fs::path dir = testsupport::FixtureFolder::Get("berryland-test-clips-v1", [](auto& f) {
        // One second at 30 frames per second, 160x120, with a 440 Hz tone at amplitude 0.5.
        const std::string picture = "-f lavfi -i testsrc=size=160x120:rate=30:duration=1";
        const std::string tone = "-f lavfi -i 'aevalsrc=0.5*sin(2*PI*440*t):s=48000:d=1'";
        const std::string h264 = "-c:v libx264 -preset veryfast -pix_fmt yuv420p -g 10";
        f.Ffmpeg(picture + " " + tone + " " + h264 + " -c:a aac -b:a 96k", "clip.mp4");
        f.Ffmpeg("-f lavfi -i smptebars=size=160x120:rate=30:duration=1 " + tone + " " + h264 + " -c:a aac", "bars.mp4");
        f.Ffmpeg(picture + " " + h264 + " -an", "silent.mp4");
        f.Ffmpeg(picture + " " + tone + " " + h264 + " -c:a aac -movflags +faststart", "faststart.mp4");
        f.Ffmpeg(tone + " -c:a aac", "sound_only.m4a");
        f.Ffmpeg(picture + " -c:v mpeg4 -an", "mpeg4.mp4");
        f.Ffmpeg(picture + " " + h264 + " -an", "clip.mkv");
        f.Cut("clip.mp4", "truncated.mp4", 0.5);                 // the index sits at the end: it is lost
        f.Cut("faststart.mp4", "truncated_faststart.mp4", 0.5);  // the index survives, the pictures do not
        f.Write("zero.mp4", "");
        f.Write("garbage.mp4", "not a video at all, only a line of text\n");
    });
    return dir;
}
