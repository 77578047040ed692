/*
 * Wires one item's way through the game: a press raises OnClick, the mover drags the item under
 * the fake pointer, OnDropped hands it to the bucket, and each count the bucket reports lands in
 * putted. The constructor builds everything up to the bucket but connects no item, so a test calls
 * AddItem first and Wire after, or skips Wire to drive the bucket or the mover directly. Time
 * passes when the test runs the host.
 */
#pragma once
// A picking scene built by hand: items in a row above a bucket zone, a two-leg flight path, and the real
// drag service fed by a fake finger (world = screen / 100).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGames/PickingBase/Bucket.h"
#include "MiniGames/PickingBase/BucketProgressBar.h"
#include "MiniGames/PickingBase/ItemMover.h"
#include "MiniGames/PickingBase/ItemsContainer.h"
#include "MiniGames/PickingBase/PickedItem.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "app/Audio/AudioFixture.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

// Records what the bucket hands it; each update can be made to take a while.
class RecordingBar final : public BucketProgressBar {
public:
    std::vector<int> counts;
    double busySeconds = 0.0;
    // The count is stored before the wait, so overlapping calls show up in counts in call order
    // even while an earlier one is still busy. A null item skips the wait whatever busySeconds
    // says.
    engine::Task<> UpdateProgress(int itemsCount, PickedItem* item) override {
        counts.push_back(itemsCount);
        InvokeOnUpdate();
        if (busySeconds > 0.0 && item) co_await engine::Delay(busySeconds, DestroyToken());
    }
};

struct PickingFixture {
    // Members are built from here down and destroyed in reverse, so each one may refer to those
    // above it: the factory to language and loader, the drag service to device, pointer and
    // cameras.
    engine::TestHost host;
    FakeLanguage language;
    FakeSoundLoader loader;
    SoundClipsFactory factory{language, loader};
    AudioService audio{factory};
    FakeDevice device;
    FakePointerInput pointer;
    FakeCameras cameras;
    DragAndDropService drag{device, pointer, cameras};
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("PickingTest");

    ItemMover* mover = nullptr;
    Bucket* bucket = nullptr;
    ItemsContainer* container = nullptr;
    engine::BoxCollider2D* zone = nullptr;
    std::vector<int> putted;
    engine::Subscription onPutted;

    explicit PickingFixture(BucketProgressBar* bar = nullptr) {
        loader.lengths = {{"take_berry", 0.2}, {"pop_up", 0.2}};
        factory.Initialize();
        drag.Initialize();

        auto& zoneObject = scene.CreateObject("BucketZone");
        zoneObject.GetTransform().SetPosition({0.0f, -3.0f, 0.0f});
        zone = &zoneObject.AddComponent<engine::BoxCollider2D>(engine::Vector2{2.0f, 2.0f});

        auto& moverObject = scene.CreateObject("ItemMover");
        mover = &moverObject.AddComponent<ItemMover>();
        mover->Construct(drag);
        mover->targetCollider = zone;
        // Order matters, as the flight goes leg by leg: an item at y = 5 covers 6 units to the
        // first waypoint, then 2 to the second, which sits at the zone's centre.
        for (engine::Vector3 at : {engine::Vector3{0.0f, -1.0f, 0.0f}, engine::Vector3{0.0f, -3.0f, 0.0f}}) {
            auto& waypoint = scene.CreateObject("Waypoint");
            waypoint.GetTransform().SetPosition(at);
            mover->itemMoveTrajectory.push_back(&waypoint);
        }

        auto& barObject = scene.CreateObject("Bar");
        // A bar passed in is used as it is and stays the caller's; then the scene holds no
        // RecordingBar from here.
        if (!bar) bar = &barObject.AddComponent<RecordingBar>();
        bucket = &scene.CreateObject("Bucket").AddComponent<Bucket>();
        bucket->Construct(audio, *bar, *mover);
        // The callback keeps this, so the fixture must stay where it was built. onPutted is
        // declared after putted and so ends before the vector goes.
        onPutted = bucket->OnItemPutted.Subscribe([this](int n) { putted.push_back(n); });

        container = &scene.CreateObject("Items").AddComponent<ItemsContainer>();
    }
    // The scene's objects go first, as in the app, where the drag service outlives every scene.
    ~PickingFixture() {
        for (auto* t : scene.RootTransforms()) t->GetGameObject().Destroy();
        host.RunFrames(1);
        drag.Dispose();
    }

    template <typename Item = PickedItem>
    Item& AddItem(const std::string& name, engine::Vector3 at) {
        auto& object = container->GetGameObject().CreateChild(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::SpriteRenderer>();
        auto& item = object.AddComponent<Item>();
        item.spriteRenderer = object.GetComponent<engine::SpriteRenderer>();
        item.Construct(audio);
        container->items.push_back(&item);
        return item;
    }

    // Presses wire to drags and drops to the bucket, as the game's life cycle does.
    std::vector<engine::Subscription> Wire() {
        // Covers the items present now; one added later has no drag wired. The caller must hold
        // the result while the wiring is needed.
        std::vector<engine::Subscription> subs;
        for (auto* item : container->items) {
            subs.push_back(item->OnClick.Subscribe([this](PickedItem& i) { mover->DragItem(i); }));
        }
        subs.push_back(mover->OnDropped.Subscribe([this](PickedItem& i) { bucket->PutItemInside(i).Forget(); }));
        return subs;
    }

    // Counts requests made to the loader under this key, not sounds heard.
    int Plays(const std::string& key) const {
        int n = 0;
        for (auto& k : loader.requested) n += k == key;
        return n;
    }
};

}  // namespace app::testing
