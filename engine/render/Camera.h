#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix2D.h"
#include "engine/core/Rect.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector3.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic camera looking down -z from its transform's x and y (rotation and scale are ignored).
// The orthographic size is half the visible height in world units. The viewport is a normalised part of the
// reference screen (origin top-left). It draws the sorting layers in its culling mask; enabled cameras draw
// in order of depth, lowest first, and a camera that clears fills its viewport with the background colour.
// Screen positions are reference-screen pixels (see Letterbox).
class Camera : public Component {
public:
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { Change(orthographicSize_, size); }
    int Depth() const { return depth_; }
    void SetDepth(int depth) { Change(depth_, depth); }
    LayerMask CullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask mask) { Change(cullingMask_, mask); }
    bool Draws(int sortingLayer) const { return (cullingMask_ >> sortingLayer) & 1u; }
    Rect Viewport() const { return viewport_; }
    void SetViewport(Rect normalised) { Change(viewport_, normalised); }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { Change(background_, c); }
    bool ClearsBackground() const { return clears_; }
    void SetClearsBackground(bool clears) { Change(clears_, clears); }

    // The viewport in screen pixels and its width / height.
    Rect ScreenRect() const;
    float Aspect() const;
    // The world rectangle this camera sees.
    Rect ViewRect() const;
    // A screen point on the z = 0 plane, and back (z is ignored: the projection is orthographic).
    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector3 world) const;
    // World to screen pixels as one affine map (y flips).
    Matrix2D WorldToScreenMatrix() const;

    // The enabled camera tagged "MainCamera", else the enabled camera of lowest depth; null when none is.
    static Camera* Main();
    // Every enabled camera of the current runtime, by depth (equal depths in enabling order).
    static std::vector<Camera*> AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename T>
    static void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Runtime::NoteVisibleChange();
    }

    float orthographicSize_ = 5.4f;
    int depth_ = 0;
    LayerMask cullingMask_ = SortingLayers::All;
    Rect viewport_{0, 0, 1, 1};
    Color background_ = Color::Black();
    bool clears_ = true;
};

}  // namespace engine
