#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// A cheap wide blur of a picture of 4-byte pixels (all channels alike, so any order), for backdrops: the picture is first averaged down by a whole
// factor that grows with the radius, then the small copy is box-blurred twice across and twice down (edges
// clamped, so nothing from outside the picture bleeds in). A large radius thus costs about what a small one
// does: one read of the picture plus work on a copy of a few hundred pixels a side. The caller stretches
// the result back over the picture's rectangle with linear filtering, which smooths the blocks away.
// Keeps its buffers between runs.
class BoxBlur {
public:
    // The down-scaling factor for a radius in pixels of the picture.
    static int FactorFor(float radius);

    // Blurs `width` x `height` pixels at `rgba`, rows `pitch` bytes apart; the result is Pixels(), Width()
    // by Height() pixels, rows packed.
    void Run(const uint8_t* rgba, int width, int height, int pitch, float radius);

    const std::vector<uint8_t>& Pixels() const { return small_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void Shrink(const uint8_t* rgba, int width, int height, int pitch, int factor);
    void BlurRows(int radius);
    void BlurColumns(int radius);

    std::vector<uint8_t> small_;
    std::vector<uint8_t> scratch_;
    std::vector<uint32_t> sums_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
