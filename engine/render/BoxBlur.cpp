/*
 * Blurs a picture by way of a small averaged copy. Run calls Shrink first, because it sets width_,
 * height_ and small_, which the two blur passes read. Each pass reads small_, writes scratch_ and
 * swaps the two, so small_ holds the newest picture after every step. sums_ is working space
 * shared by Shrink and BlurColumns, and each clears it before use.
 */
#include "engine/render/BoxBlur.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The cast drops the fraction: radius 12 gives 4, anything below 6 gives 1 (no shrinking), and 96
// or more gives 32.
int BoxBlur::FactorFor(float radius) { return std::clamp(static_cast<int>(radius / 3.0f), 1, 32); }

void BoxBlur::Run(const uint8_t* rgba, int width, int height, int pitch, float radius) {
    // With radius 12 the factor is 4 and the box is lround(1.5) = 2, so each pass averages 5 small
    // pixels, which span 20 pixels of the picture.
    int factor = FactorFor(radius);
    Shrink(rgba, width, height, pitch, factor);
    // Two box passes each way are close to a Gaussian; the shrinking itself adds a box of `factor`.
    int box = std::max(1, static_cast<int>(std::lround(radius / static_cast<float>(factor) / 2.0f)));
    for (int i = 0; i < 2; ++i) BlurRows(box);
    for (int i = 0; i < 2; ++i) BlurColumns(box);
}

void BoxBlur::Shrink(const uint8_t* rgba, int width, int height, int pitch, int factor) {
    // Rounded up so that leftover pixels get a cell of their own: width 10 with factor 4 makes 3
    // cells, the last one 2 pixels wide.
    width_ = (width + factor - 1) / factor;
    height_ = (height + factor - 1) / factor;
    small_.resize(static_cast<size_t>(width_) * height_ * 4);
    sums_.assign(static_cast<size_t>(width_) * 4, 0);
    for (int oy = 0; oy < height_; ++oy) {
        // The sums belong to one output row, so they start again from zero for each.
        std::fill(sums_.begin(), sums_.end(), 0u);
        int y0 = oy * factor, y1 = std::min(height, y0 + factor);
        for (int y = y0; y < y1; ++y) {
            const uint8_t* row = rgba + static_cast<size_t>(y) * pitch;
            for (int ox = 0; ox < width_; ++ox) {
                int x0 = ox * factor, x1 = std::min(width, x0 + factor);
                uint32_t* s = &sums_[static_cast<size_t>(ox) * 4];
                for (const uint8_t* p = row + x0 * 4; p < row + x1 * 4; p += 4) {
                    s[0] += p[0];
                    s[1] += p[1];
                    s[2] += p[2];
                    s[3] += p[3];
                }
            }
        }
        uint8_t* out = &small_[static_cast<size_t>(oy) * width_ * 4];
        for (int ox = 0; ox < width_; ++ox) {
            // Cells at the right and bottom edges may hold fewer pixels, so the divisor is the
            // real count; dividing by factor * factor would darken those edges.
            uint32_t count = static_cast<uint32_t>((std::min(width, (ox + 1) * factor) - ox * factor) * (y1 - y0));
            for (int c = 0; c < 4; ++c) {
                out[ox * 4 + c] = static_cast<uint8_t>((sums_[static_cast<size_t>(ox) * 4 + c] + count / 2) / count);
            }
        }
    }
}

// A sliding sum over 2 * radius + 1 pixels of each row, reading past the ends as the end pixels.
void BoxBlur::BlurRows(int radius) {
    scratch_.resize(small_.size());
    const uint32_t taps = static_cast<uint32_t>(2 * radius + 1);
    for (int y = 0; y < height_; ++y) {
        const uint8_t* in = &small_[static_cast<size_t>(y) * width_ * 4];
        uint8_t* out = &scratch_[static_cast<size_t>(y) * width_ * 4];
        auto at = [&](int x, int c) { return static_cast<uint32_t>(in[std::clamp(x, 0, width_ - 1) * 4 + c]); };
        for (int c = 0; c < 4; ++c) {
            uint32_t sum = 0;
            // The window for x = 0 already hangs over the left edge, so the first pixel is counted
            // radius + 1 times.
            for (int k = -radius; k <= radius; ++k) sum += at(k, c);
            for (int x = 0; x < width_; ++x) {
                out[x * 4 + c] = static_cast<uint8_t>((sum + taps / 2) / taps);
                // Moves the window on to x + 1: with radius 2, after writing x = 5 (pixels 3 to 7)
                // it gains pixel 8 and loses pixel 3.
                sum += at(x + radius + 1, c);
                sum -= at(x - radius, c);
            }
        }
    }
    // The output needs its own buffer because pixels leaving the window are read again after their
    // place has been written; the swap hands it to the next pass without a copy.
    small_.swap(scratch_);
}

// The same down the columns, all columns at once so the rows are read in order.
void BoxBlur::BlurColumns(int radius) {
    scratch_.resize(small_.size());
    const uint32_t taps = static_cast<uint32_t>(2 * radius + 1);
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    auto row = [&](int y) { return &small_[static_cast<size_t>(std::clamp(y, 0, height_ - 1)) * rowBytes]; };
    // Here sums_ holds one running sum per byte of a row, so every column and channel slides down
    // together.
    sums_.assign(rowBytes, 0);
    for (int k = -radius; k <= radius; ++k) {
        const uint8_t* r = row(k);
        for (size_t i = 0; i < rowBytes; ++i) sums_[i] += r[i];
    }
    for (int y = 0; y < height_; ++y) {
        uint8_t* out = &scratch_[static_cast<size_t>(y) * rowBytes];
        const uint8_t* add = row(y + radius + 1);
        const uint8_t* drop = row(y - radius);
        for (size_t i = 0; i < rowBytes; ++i) {
            out[i] = static_cast<uint8_t>((sums_[i] + taps / 2) / taps);
            sums_[i] += add[i];
            sums_[i] -= drop[i];
        }
    }
    small_.swap(scratch_);
}

}  // namespace engine
