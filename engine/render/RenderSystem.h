#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RedrawDecision.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class Graphic;
class RenderBackend;
class Renderer;

// Draws the loaded scenes once per frame, in the Render phase: collects every enabled renderer of an active
// object, sorts them (layer, order, z, hierarchy), and for each enabled camera by depth adds the ones it
// draws and sees to a DrawList, which the attached back end (if any) carries out. Without a back end the
// engine work still runs, so visibility and hit tests behave the same headless. A frame whose picture would
// be the one already shown is not drawn or presented (see RedrawDecision): the output keeps its picture. When the environment names
// a file descriptor in BERRYLAND_FIRST_PRESENT_FD, the CLOCK_MONOTONIC time of the first present is written
// to it (nanoseconds, in decimal) and it is closed: how start-up is timed from outside. The first render
// system takes the variable out of the environment.
class RenderSystem {
public:
    explicit RenderSystem(Runtime& runtime);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;
    static RenderSystem& Current() { return Runtime::Current().Service<RenderSystem>(); }

    // Not owned; null detaches. A new back end draws its first frame whatever it holds.
    void SetBackend(RenderBackend* backend) {
        backend_ = backend;
        redraw_.Invalidate();
    }
    RenderBackend* Backend() const { return backend_; }
    // The window mapping: the back end's output size, or the reference size when there is none.
    Letterbox GetLetterbox() const;
    Color BarColor() const { return bars_; }
    void SetBarColor(Color c) { bars_ = c; }

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    std::vector<Camera*> Cameras() const;
    Camera* MainCamera() const;

    // Every renderer that would draw this frame, back to front (before culling).
    const std::vector<Renderer*>& DrawOrder();
    // Raycast-target graphics under a screen point for the cameras that draw them, topmost first; a graphic
    // seen by two cameras is listed once.
    struct GraphicHit {
        Graphic* graphic;
        Camera* camera;
    };
    std::vector<GraphicHit> RaycastGraphics(Vector2 screen);
    // A renderer's position in DrawOrder() as of the last collection (-1 when it is not drawn).
    int DrawIndexOf(const Renderer* renderer) const;

    // The engine's whole per-frame work short of the back end: collect, sort, cull, fill the list.
    void BuildFrame(DrawList& list);
    const DrawList& LastFrame() const { return frame_; }
    // Writes a PNG of this frame once it is drawn (needs a back end).
    void RequestScreenshot(std::string path) { screenshot_ = std::move(path); }
    // The output lost its picture (a window uncovered or resized): the next frame is drawn in full.
    void Invalidate() { redraw_.Invalidate(); }
    // Whether the last frame was drawn and presented, and how many frames have been.
    bool LastFrameDrawn() const { return lastDrawn_; }
    uint64_t FramesDrawn() const { return framesDrawn_; }

private:
    struct Entry {
        Renderer* renderer;
        SortInfo sort;
        size_t hierarchy;
    };
    void Collect();
    void RenderPhase();
    void UpdateVisibility();

    Runtime& runtime_;
    Runtime::PhaseId phase_;
    RenderBackend* backend_ = nullptr;
    Color bars_ = Color::Black();
    std::vector<Camera*> cameras_;
    std::vector<Entry> entries_;
    std::vector<Renderer*> order_;
    std::vector<Ref<Renderer>> visible_;
    std::vector<Ref<Renderer>> changed_;
    uint64_t stamp_ = 0;
    DrawList frame_;
    std::string screenshot_;
    int firstPresentFd_ = -1;
    RedrawDecision redraw_;
    bool lastDrawn_ = false;
    uint64_t framesDrawn_ = 0;
};

}  // namespace engine
