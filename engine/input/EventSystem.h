#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/IWorldHitProvider.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class Graphic;

// Delivers this frame's pointer changes to scene objects, right after Input in the Input phase. A press goes
// to the topmost hit: raycast-target UI graphics by their rectangles in draw order (latest camera first),
// then world objects from the hit providers, ranked by their renderers' draw order. Whatever is topmost
// takes the press even with no handler, so a full-screen backdrop blocks what lies under it. Release and
// drag go to the objects that got the press, wherever the pointer is. Colliders (engine/physics) are a hit
// provider from the start; others are added with AddHitProvider.
class EventSystem {
public:
    struct RaycastHit {
        Ref<GameObject> object;
        Graphic* graphic;  // null for a world hit
        Camera* camera;
        Vector3 world;
    };

    explicit EventSystem(Runtime& runtime);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    static EventSystem& Current() { return Runtime::Current().Service<EventSystem>(); }

    void AddHitProvider(IWorldHitProvider& provider);
    void RemoveHitProvider(IWorldHitProvider& provider);

    // Every object under a screen point, topmost first (UI, then world).
    std::vector<RaycastHit> RaycastAll(Vector2 screen);
    // Only the raycast-target graphics, topmost first.
    std::vector<RaycastHit> RaycastUI(Vector2 screen);
    bool IsPointerOverUI(Vector2 screen) { return !RaycastUI(screen).empty(); }

    // The object that got the latest press (null after a press on nothing).
    GameObject* Selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object) { selected_ = Ref<GameObject>(object); }

    // Movement in screen pixels before a press turns into a drag.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Send one event to the handling object at or above `target` (for synthetic presses); they return
    // the object that handled it, or null.
    static GameObject* SendPointerDown(GameObject& target, const PointerEventData& data);
    static GameObject* SendPointerUp(GameObject& target, const PointerEventData& data);
    static GameObject* SendPointerClick(GameObject& target, const PointerEventData& data);
    static GameObject* SendBeginDrag(GameObject& target, const PointerEventData& data);
    static GameObject* SendDrag(GameObject& target, const PointerEventData& data);
    static GameObject* SendEndDrag(GameObject& target, const PointerEventData& data);
    // The nearest object at or above `start` with an enabled component implementing H.
    template <typename H>
    static GameObject* FindHandler(GameObject& start);

private:
    struct PointerState {
        PointerEventData data;
        // Weak: the scene that owns the camera may unload while the finger is still down.
        Ref<Camera> camera;
        Ref<GameObject> hitAtPress;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
    };
    void Process();
    void OnDown(const Input::PointerEvent& e);
    void OnMove(const Input::PointerEvent& e);
    void OnUp(const Input::PointerEvent& e, bool canceled);
    void Refresh(PointerState& s, Vector2 position);

    Runtime& runtime_;
    Runtime::PhaseId phase_;
    std::unique_ptr<IWorldHitProvider> colliders_;
    std::vector<IWorldHitProvider*> providers_;
    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
    float dragThreshold_ = 10.0f;
};

template <typename H>
GameObject* EventSystem::FindHandler(GameObject& start) {
    for (Transform* t = &start.GetTransform(); t; t = t->Parent()) {
        GameObject& o = t->GetGameObject();
        for (auto& c : o.Components()) {
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return &o;
        }
    }
    return nullptr;
}

}  // namespace engine
