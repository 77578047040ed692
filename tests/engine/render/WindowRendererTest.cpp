/*
 * Checks how the renderer for a window is chosen. A setting that names one decides alone, while
 * Auto calls a probe for the OpenGL renderer's name and judges by that text. The probe is passed
 * in as a function, so no window or driver is needed here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/WindowRenderer.h"
#include "engine/settings/Settings.h"

using namespace engine;

TEST(WindowRenderer, SoftwareOpenGlMeansTheSoftwareRendererAndAGpuKeepsTheAcceleratedOne) {
    struct Case {
        const char* openGl;
        WindowRenderer chosen;
    };
    // Shared words must not decide: "LLVM" also appears in the name of a real Radeon GPU, and
    // "Mesa" in that of an Intel one.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", WindowRenderer::Software},
        {"softpipe", WindowRenderer::Software},
        {"Mesa X11 Software Rasterizer", WindowRenderer::Software},
        {"", WindowRenderer::Software},  // no OpenGL at all
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", WindowRenderer::Accelerated},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", WindowRenderer::Accelerated},
        {"NVIDIA GeForce GTX 1650/PCIe/SSE2", WindowRenderer::Accelerated},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseWindowRenderer(WindowRenderer::Auto, [&] { return std::string(c.openGl); }), c.chosen)
            << c.openGl;
    }
}

TEST(WindowRenderer, TheSettingOverridesWithoutAskingTheDriver) {
    // Counts the probe's calls. Its answer would mean software, so using it would also spoil the
    // accelerated case.
    int asked = 0;
    auto probe = [&] {
        ++asked;
        return std::string("llvmpipe");
    };
    Settings s = Settings::Load("", {"--renderer", "accelerated"});
    EXPECT_EQ(ChooseWindowRenderer(ParseWindowRenderer(s.renderer), probe), WindowRenderer::Accelerated);
    s = Settings::Load("", {"--renderer", "software"});
    EXPECT_EQ(ChooseWindowRenderer(ParseWindowRenderer(s.renderer), probe), WindowRenderer::Software);
    EXPECT_EQ(asked, 0);
    // Without an argument the setting means Auto, and an unknown word throws instead of falling
    // back to it.
    EXPECT_EQ(ParseWindowRenderer(Settings::Load("", {}).renderer), WindowRenderer::Auto);
    EXPECT_THROW(ParseWindowRenderer("gpu"), std::invalid_argument);
}
