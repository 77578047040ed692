/*
 * Checks the order in which the renderer lists what it will draw, where earlier names are painted
 * first and later ones cover them. The tests build a small scene, ask for the list and compare
 * object names, so no frame has to be drawn. Sorting layer decides first, then sorting order, then
 * z from far to near, then place in the hierarchy; graphics under a canvas sort with the canvas's
 * values instead of their own.
 */
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct Placed {
    const char* name;
    const char* layer;
    int order;
    float z;
};

struct DrawOrderTest : RenderFixture {
    // Asks the renderer afresh on each call, so a test can change the scene and compare again.
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (auto* r : render.DrawOrder()) names.push_back(r->Name());
        return names;
    }
    // Objects are created in the order listed, which is also the final tie-break. Only z varies in
    // position, and no sprite is needed to be listed.
    void Place(const std::vector<Placed>& items) {
        for (auto& p : items) {
            GameObject& o = scene.CreateObject(p.name);
            o.GetTransform().SetPosition({0, 0, p.z});
            auto& r = o.AddComponent<SpriteRenderer>();
            r.SetSortingLayer(p.layer);
            r.SetSortingOrder(p.order);
        }
    }
};

}  // namespace

TEST_F(DrawOrderTest, LayerThenOrderThenNearerZThenHierarchy) {
    // Created front-most first, so creation order alone would get every pair wrong.
    Place({{"curtain", "Curtain", -5, 0},
           {"hand", "HelpHand", 0, 0},
           {"lifted", "Default", 1, -2},
           {"laterSibling", "Default", 1, 0},
           {"earlierSibling", "Default", 1, 0},
           {"orderOne", "Default", 1, 0.2f},
           {"orderZero", "Default", 0, -5},
           {"back", "Background", 10, -9}});
    // Siblings at equal layer, order and z keep hierarchy order.
    scene.Find("laterSibling")->GetTransform().SetAsLastSibling();
    // "back" comes first despite order 10 and z -9, because its layer is lowest; "orderZero" at z
    // -5 still precedes "orderOne", since order outranks z. Within order 1, z runs 0.2, 0, 0, -2.
    EXPECT_EQ(Order(), (std::vector<std::string>{"back", "orderZero", "orderOne", "earlierSibling", "laterSibling",
                                                 "lifted", "hand", "curtain"}));
}

TEST_F(DrawOrderTest, CanvasGraphicsSortAsTheirCanvasAndInHierarchyOrder) {
    Place({{"worldOnUI", "UI", 0, -1}, {"worldOnViews", "Views", 0, 0}});
    GameObject& root = scene.CreateObject("canvas");
    root.AddComponent<Canvas>().SetSortingLayer("UI");
    auto& a = root.CreateChild("first").AddComponent<Image>();
    a.SetSortingLayer("Curtain");  // ignored under a canvas
    GameObject& second = root.CreateChild("second");
    second.GetTransform().SetLocalPosition({0, 0, 5});  // z does not reorder UI
    second.AddComponent<Image>();
    second.CreateChild("child").AddComponent<Image>();
    // The canvas (z 0) is farther than the UI-layer sprite at z -1, so it draws first.
    EXPECT_EQ(Order(), (std::vector<std::string>{"first", "second", "child", "worldOnUI", "worldOnViews"}));

    // Order 1 now outranks the sprite's nearer z, and the three graphics move as a block;
    // "worldOnViews" stays last because its layer is higher.
    root.GetComponent<Canvas>()->SetSortingOrder(1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"worldOnUI", "first", "second", "child", "worldOnViews"}));
}

TEST_F(DrawOrderTest, InactiveObjectsAndDisabledRenderersAreLeftOut) {
    Place({{"a", "Default", 0, 0}, {"b", "Default", 0, 0}, {"c", "Default", 0, 0}});
    scene.Find("a")->SetActive(false);
    // Here the object stays active and only its renderer is off, the second way to drop out of the
    // list.
    scene.Find("b")->GetComponent<SpriteRenderer>()->SetEnabled(false);
    EXPECT_EQ(Order(), std::vector<std::string>{"c"});
}

TEST(SortingLayersTest, NamesInOrderAndUnknownNamesRejected) {
    EXPECT_EQ(SortingLayers::IndexOf("Background"), 0);
    EXPECT_EQ(SortingLayers::IndexOf("Curtain"), 6);
    EXPECT_EQ(SortingLayers::NameOf(SortingLayers::HelpHand), "HelpHand");
    EXPECT_THROW(SortingLayers::IndexOf("Foreground"), std::invalid_argument);
    // Each layer sets the bit numbered by its index: UI is 3 and Views is 4, giving 8 + 16 = 24.
    EXPECT_EQ(SortingLayers::Mask({"UI", "Views"}), (1u << 3) | (1u << 4));
}
