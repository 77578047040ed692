/*
 * Decodes small generated sound files and the built game audio through AudioDecoder and checks the
 * clips that come out, then checks how AudioClipCache keeps clips by key. The fixtures come from
 * SoundFiles(), which supplies three encodings of one tone plus a garbage and an empty file. The
 * built content sits in a folder that may be absent, in which case its test is skipped. A bad file
 * is expected to end in AudioLoadError, both from the decoder and through the cache.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SoundFiles.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioLoadError.h"
#include "BuildPaths.h"

using engine::AudioDecoder;
using engine::AudioLoadError;

TEST(AudioDecoder, DecodesEachShippedFormatToTheMixerFormat) {
    for (const char* name : {"tone.wav", "tone.ogg", "tone.mp3"}) {
        SCOPED_TRACE(name);
        auto clip = AudioDecoder::DecodeFile(SoundFiles() / name, "Tone");
        EXPECT_EQ(clip->Name(), "Tone");
        // Resampled from 44.1 kHz: one second stays one second (MP3 adds its encoder padding).
        EXPECT_NEAR(clip->Length(), 1.0, 0.06);
        // The source tone is 0.5 * sin, so the peak must come back near 0.5; resampling and the
        // lossy codecs shift it a little, hence the margin.
        float peak = 0.0f;
        double leftMinusRight = 0.0;
        for (size_t i = 0; i < clip->Frames(); ++i) {
            peak = std::max(peak, std::abs(clip->Sample(i, 0)));
            leftMinusRight += std::abs(clip->Sample(i, 0) - clip->Sample(i, 1));
        }
        EXPECT_NEAR(peak, 0.5f, 0.06f);
        EXPECT_LT(leftMinusRight, 1e-3);  // mono goes to both channels
    }
}

TEST(AudioDecoder, AMissingOrUndecodableFileIsAnErrorNamingIt) {
    for (const char* name : {"missing.wav", "garbage.ogg", "empty.wav"}) {
        fs::path file = SoundFiles() / name;
        try {
            AudioDecoder::DecodeFile(file, "x");
            // Reached only when nothing was thrown; without it a decoder that accepted the file
            // would pass unnoticed.
            ADD_FAILURE() << name << " decoded";
        } catch (const AudioLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
}

TEST(AudioClipCache, DecodesAKeyOnceAndForgetsItOnRemove) {
    engine::AudioClipCache cache;
    auto a = cache.Load("Tone", SoundFiles() / "tone.wav");
    // Same key: the cached clip, even if the file named would differ.
    EXPECT_EQ(cache.Load("Tone", SoundFiles() / "tone.ogg"), a);
    EXPECT_EQ(cache.Find("Tone"), a);
    cache.Remove("Tone");
    EXPECT_EQ(cache.Find("Tone"), nullptr);
    EXPECT_NE(cache.Load("Tone", SoundFiles() / "tone.wav"), a);
    EXPECT_THROW(cache.Load("Nope", SoundFiles() / "missing.wav"), AudioLoadError);
    // Only "Tone" is counted: the failed load of "Nope" must leave no entry behind.
    EXPECT_EQ(cache.Size(), 1u);
}

TEST(AudioDecoder, EverySoundOfTheBuiltContentDecodes) {
    const fs::path folder = fs::path(BERRYLAND_CONTENT_DIR) / "Audio";
    if (!fs::exists(folder)) GTEST_SKIP() << "content not built";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        auto clip = AudioDecoder::DecodeFile(entry.path(), entry.path().stem().string());
        EXPECT_GT(clip->Length(), 0.0) << entry.path();
        ++count;
    }
    // An empty folder would run no check at all in the loop, so it must not pass.
    EXPECT_GT(count, 0);
}
