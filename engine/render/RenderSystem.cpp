/*
 * Turns the scene hierarchy into a sorted list of renderers once per frame, fills a draw list from
 * it camera by camera, and passes that list to the back end when the picture has to be redrawn.
 * Collection rebuilds the entries from scratch, and drawing, hit tests and draw indices all read
 * that shared result. A frame stamp written on each renderer a camera sees ties culling to
 * visibility. Changes in visibility are gathered while the frame is built and raised as events
 * only at the end of the render phase, after any drawing and presenting.
 */
#include "engine/render/RenderSystem.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// Takes over the descriptor and closes it, so the caller must forget the number afterwards. A
// clock reading of 12 s and 345 ns is written as 12000000345 and a newline.
void WriteMonotonicTime(int fd) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::string text = std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) + "\n";
    // Nothing to do about a reader that has gone.
    [[maybe_unused]] auto written = write(fd, text.data(), text.size());
    close(fd);
}

}  // namespace

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime) {
    runtime_.Service<SceneManager>();  // created first, so it outlives this
    phase_ = runtime_.AddPhaseCallback(FramePhase::Render, 0, [this] { RenderPhase(); });
    if (const char* fd = std::getenv("BERRYLAND_FIRST_PRESENT_FD")) {
        // The whole value must be a decimal number above the three standard streams and below
        // 1048576: "7" is taken, while "2", "7x" and an empty value leave the field at -1.
        char* end = nullptr;
        long n = std::strtol(fd, &end, 10);
        if (end != fd && *end == '\0' && n > 2 && n < 1 << 20) firstPresentFd_ = static_cast<int>(n);
        // The descriptor is handed to this render system alone: a later one in the process, or a child,
        // must not write to or close whatever has that number by then.
        unsetenv("BERRYLAND_FIRST_PRESENT_FD");
    }
}

RenderSystem::~RenderSystem() {
    // The callback captures this object, so it must not outlive it.
    runtime_.RemovePhaseCallback(phase_);
    // Still open only if no frame was ever presented.
    if (firstPresentFd_ >= 0) close(firstPresentFd_);
}

Letterbox RenderSystem::GetLetterbox() const {
    return backend_ ? Letterbox{backend_->OutputSize()} : Letterbox{};
}

void RenderSystem::AddCamera(Camera& camera) {
    // A camera added twice would otherwise get two passes per frame.
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }

// Sorts a copy, so the member keeps the order of adding, and the stable sort lets that order
// decide between equal depths.
std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> out = cameras_;
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    return out;
}

// Of several tagged cameras the one with the lowest depth wins; with none tagged, the lowest depth
// overall, and null when there are no cameras.
Camera* RenderSystem::MainCamera() const {
    auto all = Cameras();
    for (auto* c : all) {
        if (c->GetGameObject().Tag() == "MainCamera") return c;
    }
    return all.empty() ? nullptr : all.front();
}

namespace {

template <typename F>
void Walk(Transform& t, F& visit) {
    GameObject& o = t.GetGameObject();
    // Returning here also skips the whole subtree below the object.
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    visit(o);
    for (auto* child : t.Children()) Walk(*child, visit);
}

}  // namespace

void RenderSystem::Collect() {
    entries_.clear();
    // Counts on across all scenes, the persistent one first, so no two entries share a number and
    // the unstable sort below still has a single possible result.
    size_t index = 0;
    auto visit = [&](GameObject& o) {
        for (auto& c : o.Components()) {
            if (!c->Enabled() || c->IsDestroyed()) continue;
            if (auto* r = dynamic_cast<Renderer*>(c.get())) entries_.push_back(Entry{r, r->Sorting(), index++});
        }
    };
    auto& scenes = runtime_.Service<SceneManager>();
    for (auto* root : scenes.PersistentScene().RootTransforms()) Walk(*root, visit);
    for (auto* scene : scenes.LoadedScenes()) {
        for (auto* root : scene->RootTransforms()) Walk(*root, visit);
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.sort.layer != b.sort.layer) return a.sort.layer < b.sort.layer;
        if (a.sort.order != b.sort.order) return a.sort.order < b.sort.order;
        // Reversed on purpose: z 5 is placed before z 1, so the nearer one draws on top.
        if (a.sort.z != b.sort.z) return a.sort.z > b.sort.z;
        return a.hierarchy < b.hierarchy;
    });
    order_.clear();
    for (auto& e : entries_) order_.push_back(e.renderer);
}

const std::vector<Renderer*>& RenderSystem::DrawOrder() {
    Collect();
    return order_;
}

// Searches the last collected order without collecting again, and only compares the pointer.
int RenderSystem::DrawIndexOf(const Renderer* renderer) const {
    auto it = std::find(order_.begin(), order_.end(), renderer);
    return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

std::vector<RenderSystem::GraphicHit> RenderSystem::RaycastGraphics(Vector2 screen) {
    Collect();
    std::vector<GraphicHit> hits;
    auto cameras = Cameras();
    // Later cameras draw over earlier ones, so they are asked first.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* cam = *it;
        if (!cam->ScreenRect().Contains(screen)) continue;
        Vector2 world = cam->ScreenToWorld(screen).XY();
        // Entries are sorted back to front, so walking them backwards meets the topmost first.
        for (auto e = entries_.rbegin(); e != entries_.rend(); ++e) {
            auto* g = dynamic_cast<Graphic*>(e->renderer);
            if (!g || !g->RaycastTarget() || !cam->Draws(e->sort.layer)) continue;
            if (!g->ContainsWorldPoint(world)) continue;
            // The first camera asked keeps the graphic, so a hit names the topmost camera that
            // shows it.
            bool seen = std::any_of(hits.begin(), hits.end(), [g](const GraphicHit& h) { return h.graphic == g; });
            if (!seen) hits.push_back({g, cam});
        }
    }
    return hits;
}

void RenderSystem::BuildFrame(DrawList& list) {
    list.Reset();
    Collect();
    // Raised before any renderer is marked: a new renderer's mark is 0 and the first stamp is 1,
    // so it cannot pass for seen.
    ++stamp_;
    Letterbox box = GetLetterbox();
    float s = box.Scale();
    Vector2 o = box.Offset();
    Matrix2D toWindow{s, 0, 0, s, o.x, o.y};
    for (Camera* cam : Cameras()) {
        Rect sr = cam->ScreenRect();
        Vector2 mn = box.ScreenToWindow(sr.Min()), mx = box.ScreenToWindow(sr.Max());
        list.BeginPass(Rect::FromMinMax(mn, mx),
                       cam->ClearsBackground() ? std::optional<Color>(cam->BackgroundColor()) : std::nullopt);
        Rect view = cam->ViewRect();
        // World to screen first, then the letterbox's scale and offset.
        Matrix2D m = toWindow * cam->WorldToScreenMatrix();
        for (auto& e : entries_) {
            if (!cam->Draws(e.sort.layer)) continue;
            if (!view.Overlaps(e.renderer->Bounds())) continue;
            e.renderer->seenFrame_ = stamp_;
            e.renderer->Emit(list, m);
        }
    }
    UpdateVisibility();
}

void RenderSystem::UpdateVisibility() {
    changed_.clear();
    // Still last frame's list here, so a renderer that was disabled and is missing from the
    // entries is noticed too.
    for (auto& ref : visible_) {
        Renderer* r = ref.Get();
        if (r && r->visible_ && r->seenFrame_ != stamp_) {
            r->visible_ = false;
            changed_.push_back(ref);
        }
    }
    visible_.clear();
    for (auto& e : entries_) {
        Renderer* r = e.renderer;
        if (r->seenFrame_ != stamp_) continue;
        visible_.emplace_back(r);
        if (!r->visible_) {
            r->visible_ = true;
            changed_.push_back(visible_.back());
        }
    }
}

void RenderSystem::RenderPhase() {
    BuildFrame(frame_);
    lastDrawn_ = false;
    Vector2 output = backend_ ? backend_->OutputSize() : Vector2{};
    // A pending screenshot forces a draw even when the picture is unchanged.
    if (backend_ && (!screenshot_.empty() || redraw_.NeedsDraw(frame_, bars_, output, runtime_.VisibleChanges()))) {
        backend_->Draw(frame_, bars_);
        redraw_.Drawn(frame_, bars_, output, runtime_.VisibleChanges());
        lastDrawn_ = true;
        ++framesDrawn_;
        if (!screenshot_.empty()) {
            std::string path = std::move(screenshot_);
            // Emptied before saving, so a save that throws is not tried again next frame.
            screenshot_.clear();
            // Saved before presenting, since SDL does not keep the back buffer's contents valid
            // afterwards.
            backend_->SavePng(path);
            Log::Info("Screenshot written to {}", path);
        }
        backend_->Present();
        if (firstPresentFd_ >= 0) {
            WriteMonotonicTime(firstPresentFd_);
            // Already closed by the call above; the destructor must not close it again.
            firstPresentFd_ = -1;
        }
    }
    // Handlers may change the scene; they run once the frame is drawn.
    auto changed = std::move(changed_);
    // Handlers run over a local list, because one that builds a frame clears and refills the
    // member.
    changed_.clear();
    for (auto& ref : changed) {
        if (Renderer* r = ref.Get()) {
            if (r->IsVisible()) {
                r->BecameVisible.Raise();
            } else {
                r->BecameInvisible.Raise();
            }
        }
    }
}

}  // namespace engine
