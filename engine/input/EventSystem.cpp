/*
 * Turns Input's pointer events into handler calls on scene objects. Each frame Process passes them
 * in order to OnDown, OnMove or OnUp, which share one PointerState per touch id in pointers_.
 * OnDown raycasts and fixes the targets of the press, OnMove follows them and starts drags, and
 * OnUp removes the state and sends the release, click and end of drag. Delivery goes through Send,
 * which finds the handling object at or above the target.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/ColliderHitProvider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/RenderSystem.h"
#include "engine/tasks/OperationCanceled.h"

namespace engine {
namespace {

// Calls every active component implementing H on the nearest handling object, not just the first.
// Returns that object even if a handler threw, or null when there is none, in which case nothing
// is called.
template <typename H, typename F>
GameObject* Send(GameObject& target, F call) {
    GameObject* handler = EventSystem::FindHandler<H>(target);
    if (!handler) return nullptr;
    // Handlers may add or destroy components; call the ones there now.
    std::vector<Ref<Component>> found;
    for (auto& c : handler->Components()) {
        if (dynamic_cast<H*>(c.get())) found.emplace_back(c.get());
    }
    for (auto& ref : found) {
        Component* c = ref.Get();
        // Checked again for each component, because an earlier handler may have destroyed or
        // disabled it.
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const OperationCanceled&) {
        } catch (const std::exception& e) {
            Log::Error("Pointer handler {} on '{}' failed: {}", c->TypeName(), handler->Name(), e.what());
        }
    }
    return handler;
}

}  // namespace

GameObject* EventSystem::SendPointerDown(GameObject& t, const PointerEventData& d) {
    return Send<IPointerDownHandler>(t, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}
GameObject* EventSystem::SendPointerUp(GameObject& t, const PointerEventData& d) {
    return Send<IPointerUpHandler>(t, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
}
GameObject* EventSystem::SendPointerClick(GameObject& t, const PointerEventData& d) {
    return Send<IPointerClickHandler>(t, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
}
GameObject* EventSystem::SendBeginDrag(GameObject& t, const PointerEventData& d) {
    return Send<IBeginDragHandler>(t, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
}
GameObject* EventSystem::SendDrag(GameObject& t, const PointerEventData& d) {
    return Send<IDragHandler>(t, [&](IDragHandler& h) { h.OnDrag(d); });
}
GameObject* EventSystem::SendEndDrag(GameObject& t, const PointerEventData& d) {
    return Send<IEndDragHandler>(t, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
}

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {
    // Both outlive this service because they are created first.
    runtime_.Service<Input>();
    runtime_.Service<RenderSystem>();
    colliders_ = std::make_unique<ColliderHitProvider>(runtime_);
    AddHitProvider(*colliders_);
    // Input registers in the same phase with order 0, so its events for the frame are ready when
    // Process runs with order 10.
    phase_ = runtime_.AddPhaseCallback(FramePhase::Input, 10, [this] { Process(); });
}

EventSystem::~EventSystem() { runtime_.RemovePhaseCallback(phase_); }

void EventSystem::AddHitProvider(IWorldHitProvider& provider) {
    // Adding a provider twice has no effect, so one removal is enough.
    if (std::find(providers_.begin(), providers_.end(), &provider) == providers_.end()) providers_.push_back(&provider);
}

void EventSystem::RemoveHitProvider(IWorldHitProvider& provider) { std::erase(providers_, &provider); }

std::vector<EventSystem::RaycastHit> EventSystem::RaycastUI(Vector2 screen) {
    std::vector<RaycastHit> out;
    for (auto& h : runtime_.Service<RenderSystem>().RaycastGraphics(screen)) {
        out.push_back({Ref<GameObject>(h.graphic->GetGameObject()), h.graphic, h.camera, h.camera->ScreenToWorld(screen)});
    }
    return out;
}

// UI hits come first, then each camera's world hits, so the front element is the one that takes a
// press.
std::vector<EventSystem::RaycastHit> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<RaycastHit> out = RaycastUI(screen);
    if (providers_.empty()) return out;
    auto& rs = runtime_.Service<RenderSystem>();
    auto cameras = rs.Cameras();
    std::vector<GameObject*> found;
    struct Ranked {
        GameObject* object;
        int drawIndex;
        float z;
    };
    std::vector<Ranked> ranked;
    // Walked backwards so the last camera's objects come first, as with UI. A camera whose screen
    // rectangle misses the point is skipped.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* cam = *it;
        if (!cam->ScreenRect().Contains(screen)) continue;
        Vector3 world = cam->ScreenToWorld(screen);
        found.clear();
        for (auto* p : providers_) p->OverlapPointAll(world.XY(), found);
        ranked.clear();
        for (auto* o : found) {
            // An object is as high as its renderer draws (its own, or the first below it); one that draws
            // nothing goes under those that do, nearer z first.
            Renderer* r = o->GetComponent<Renderer>();
            if (!r) r = o->GetComponentInChildren<Renderer>();
            int index = r ? rs.DrawIndexOf(r) : -1;
            ranked.push_back({o, index, o->GetTransform().Position().z});
        }
        // Draw indices 2, -1 and 5 come out as 5, 2, -1. Two objects at -1 with z 3 and z 1 put z
        // 1 first, and full ties keep the providers' order.
        std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
            if (a.drawIndex != b.drawIndex) return a.drawIndex > b.drawIndex;
            return a.z < b.z;
        });
        for (auto& r : ranked) {
            // An object can be found by several providers, through several cameras or already as
            // UI; only its first and topmost entry is kept.
            bool seen = std::any_of(out.begin(), out.end(), [&](const RaycastHit& h) { return h.object == r.object; });
            if (!seen) out.push_back({Ref<GameObject>(r.object), nullptr, cam, world});
        }
    }
    return out;
}

void EventSystem::Process() {
    // Handlers may push input; what they push waits for the next frame.
    auto events = runtime_.Service<Input>().FramePointerEvents();
    for (auto& e : events) {
        switch (e.kind) {
            case Input::PointerEvent::Kind::Down:
                OnDown(e);
                break;
            case Input::PointerEvent::Kind::Move:
                OnMove(e);
                break;
            case Input::PointerEvent::Kind::Up:
                OnUp(e, false);
                break;
            case Input::PointerEvent::Kind::Cancel:
                OnUp(e, true);
                break;
        }
    }
}

void EventSystem::Refresh(PointerState& s, Vector2 position) {
    // The delta must be taken before the old position is overwritten.
    s.data.delta = position - s.data.position;
    s.data.position = position;
    // The camera chosen at the press converts for the whole gesture; once it is gone,
    // worldPosition keeps its last value.
    if (s.camera) s.data.worldPosition = s.camera->ScreenToWorld(position);
}

void EventSystem::OnDown(const Input::PointerEvent& e) {
    auto hits = RaycastAll(e.position);
    PointerState s;
    s.data.pointerId = e.touchId;
    s.data.position = s.data.pressPosition = e.position;
    s.data.pressTime = runtime_.GetTime().unscaledTime;
    if (!hits.empty()) {
        s.camera = Ref<Camera>(hits.front().camera);
        s.data.hit = hits.front().object;
    } else {
        // A press on nothing still gets world coordinates when there is a main camera.
        s.camera = Ref<Camera>(runtime_.Service<RenderSystem>().MainCamera());
    }
    if (s.camera) s.data.worldPosition = s.data.pressWorldPosition = s.camera->ScreenToWorld(e.position);
    s.hitAtPress = s.data.hit;
    // Set for the raw hit, with or without a handler, so a press on nothing clears the selection.
    selected_ = s.data.hit;
    GameObject* down = nullptr;
    if (GameObject* hit = s.data.hit.Get()) {
        down = FindHandler<IPointerDownHandler>(*hit);
        GameObject* up = FindHandler<IPointerUpHandler>(*hit);
        GameObject* click = FindHandler<IPointerClickHandler>(*hit);
        GameObject* drag = FindHandler<IDragHandler>(*hit);
        // An object that handles only the start of a drag can still be the drag target.
        if (!drag) drag = FindHandler<IBeginDragHandler>(*hit);
        // The first of the down, up and click handlers that exists: with no down handler but both
        // others, the up handler's object is reported.
        s.data.pressTarget = Ref<GameObject>(down ? down : up ? up : click);
        s.clickTarget = Ref<GameObject>(click);
        s.dragTarget = Ref<GameObject>(drag);
    }
    // The state is stored before the handler runs, and the handler gets a separate copy, so
    // nothing it does to pointers_ can touch the data it is reading.
    PointerEventData data = s.data;
    pointers_[e.touchId] = std::move(s);
    if (down) SendPointerDown(*down, data);
}

void EventSystem::OnMove(const Input::PointerEvent& e) {
    auto it = pointers_.find(e.touchId);
    // Moves of a pointer without a recorded press are ignored, so hovering sends nothing.
    if (it == pointers_.end()) return;
    PointerState& s = it->second;
    Refresh(s, e.position);
    GameObject* drag = s.dragTarget.Get();
    // Without a drag target the pointer never counts as dragging, so movement alone does not rule
    // out a click.
    if (!drag) return;
    PointerEventData data = s.data;
    // Measured from the press, not from the last move: with the default threshold of 10, going
    // from (0,0) to (6,8) is exactly 10 and starts the drag. That same move sends both the begin
    // and the first drag event.
    if (!s.data.dragging && Vector2::Distance(e.position, s.data.pressPosition) >= dragThreshold_) {
        s.data.dragging = data.dragging = true;
        SendBeginDrag(*drag, data);
    }
    if (data.dragging) SendDrag(*drag, data);
}

void EventSystem::OnUp(const Input::PointerEvent& e, bool canceled) {
    auto it = pointers_.find(e.touchId);
    if (it == pointers_.end()) return;
    // Taken out of the map before any handler runs, so the gesture is over even if a handler
    // changes the pointers.
    PointerState s = std::move(it->second);
    pointers_.erase(it);
    // A cancel carries no position of its own, so the last known one is kept and hit stays empty.
    if (!canceled) Refresh(s, e.position);
    s.data.hit.Reset();
    if (!canceled) {
        auto hits = RaycastAll(e.position);
        if (!hits.empty()) s.data.hit = hits.front().object;
    }
    const PointerEventData& data = s.data;
    if (GameObject* hit = s.hitAtPress.Get()) {
        // The handler is looked up again from the object hit at the press, so changes since then
        // count. A cancel sends this too, which lets a pressed control let go.
        if (GameObject* up = FindHandler<IPointerUpHandler>(*hit)) SendPointerUp(*up, data);
    }
    GameObject* click = s.clickTarget.Get();
    GameObject* over = data.hit.Get();
    // A click needs a release that is neither canceled nor a drag, over something whose nearest
    // click handler is the pressed one. Pressing a button's icon and releasing on its text counts
    // if both lead up to the same button.
    if (!canceled && !data.dragging && click && over && FindHandler<IPointerClickHandler>(*over) == click) {
        SendPointerClick(*click, data);
    }
    // Sent for cancels as well, after the release and click, so a begun drag is ended while its
    // target exists.
    if (data.dragging) {
        if (GameObject* drag = s.dragTarget.Get()) SendEndDrag(*drag, data);
    }
}

}  // namespace engine
