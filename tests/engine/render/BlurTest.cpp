#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"

using namespace engine;

namespace {

// A black left half and a white right half meeting at window column 240 of a 480x270 output (25 window
// pixels a world unit), a see-through image with a blur material over the right three quarters (from column
// 120), and a small white square drawn above it on the black side.
struct BlurScene : RenderFixture {
    std::shared_ptr<Material> material = std::make_shared<Material>();

    BlurScene() {
        UseSoftware(480, 270);
        AddCamera({0, 0, -10});
        AddRect("black", {-4.8f, 0, 0}, {9.6f, 10.8f}, Color::Black(), 0);
        AddRect("white", {4.8f, 0, 0}, {9.6f, 10.8f}, Color::White(), 0);
        Image& blur = AddRect("blur", {2.4f, 0, 0}, {14.4f, 10.8f}, Color(1, 1, 1, 0), 1);
        blur.SetMaterial(material);
        AddRect("above", {-3.0f, 3.0f, 0}, {2.0f, 2.0f}, Color::White(), 2);
    }
    Image& AddRect(const char* name, Vector3 position, Vector2 size, Color color, int order) {
        GameObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(position);
        auto& image = o.AddComponent<Image>();
        image.SetSize(size);
        image.SetColor(color);
        image.SetSortingOrder(order);
        return image;
    }

    // The red channel along one window row after a frame with the given blur size.
    std::vector<int> Row(float size, int y) {
        material->SetFloat(Material::BlurSize, size);
        host.RunFrames(1);
        SurfacePtr px = backend->ReadPixels();
        std::vector<int> row;
        for (int x = 0; x < px->w; ++x) row.push_back(static_cast<uint8_t*>(px->pixels)[y * px->pitch + x * 4]);
        return row;
    }
    static int Grey(const std::vector<int>& row, int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x) n += (row[x] > 8 && row[x] < 247) ? 1 : 0;
        return n;
    }
};

TEST_F(BlurScene, BlurSmoothsTheEdgeBeneathInProportionToItsSize) {
    std::vector<int> sharp = Row(0.0f, 200);
    EXPECT_EQ(sharp[239], 0);
    EXPECT_EQ(sharp[240], 255);
    EXPECT_EQ(Grey(sharp, 0, 480), 0);

    std::vector<int> soft = Row(2.0f, 200);
    EXPECT_GT(soft[239], 40) << "white spreads across the edge";
    EXPECT_LT(soft[240], 215) << "black spreads across the edge";
    int softWidth = Grey(soft, 0, 480);
    EXPECT_GE(softWidth, 6);
    EXPECT_EQ(soft[200], 0);
    EXPECT_EQ(soft[280], 255);

    std::vector<int> softer = Row(6.0f, 200);
    EXPECT_GT(Grey(softer, 0, 480), 2 * softWidth) << "a larger size blurs further";

    EXPECT_EQ(Row(0.0f, 200), sharp) << "size 0 is sharp again";
}

// Only the image's own rectangle is blurred, with nothing from outside it pulled in, and what is drawn after
// the image stays sharp.
TEST_F(BlurScene, BlurStaysWithinItsRectangleAndUnderWhatIsDrawnAbove) {
    std::vector<int> below = Row(6.0f, 200);
    EXPECT_EQ(Grey(below, 0, 180), 0);
    // The square above spans columns 140..190 on rows 35..85.
    std::vector<int> above = Row(6.0f, 60);
    EXPECT_EQ(above[139], 0);
    EXPECT_EQ(above[140], 255);
    EXPECT_EQ(above[189], 255);
    EXPECT_EQ(above[190], 0);
}

}  // namespace
