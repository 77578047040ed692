#pragma once
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Matrix2D.h"
#include "engine/core/Rect.h"
#include "engine/core/Runtime.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// Where a renderer falls in the draw order: sorting layer, then order in layer, then z (smaller z is nearer
// the camera and draws later), then hierarchy order (later draws later).
struct SortInfo {
    int layer;
    int order;
    float z;
};

// Base of everything drawn: sorting layer (by name or index), order in layer, a colour that tints the
// picture (alpha included), world bounds, and visibility notices. A renderer is visible while some enabled
// camera that draws its layer sees its bounds; BecameVisible / BecameInvisible are raised after the frame's
// drawing when that changes (also when it stops being drawn at all).
class Renderer : public Component {
public:
    int SortingLayer() const { return layer_; }
    std::string_view SortingLayerName() const { return SortingLayers::NameOf(layer_); }
    // Throws std::invalid_argument for an unknown name.
    void SetSortingLayer(std::string_view name) { Change(layer_, SortingLayers::IndexOf(name)); }
    void SetSortingLayer(int index);
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { Change(order_, order); }

    Color GetColor() const { return color_; }
    void SetColor(Color c) { Change(color_, c); }
    // Changes alpha only, keeping the colour.
    void SetAlpha(float alpha) { Change(color_.a, alpha); }

    // The picture's rectangle in the owner's local space.
    virtual Rect LocalRect() const = 0;
    // The world-space box around the picture (rotation included).
    Rect Bounds() const;
    // Layer, order and z this renderer sorts by (UI graphics take their canvas's).
    virtual SortInfo Sorting() const;

    bool IsVisible() const { return visible_; }
    Event<> BecameVisible;
    Event<> BecameInvisible;

protected:
    friend class RenderSystem;
    // Adds this renderer's triangles; `toWindow` maps world to window pixels.
    virtual void Emit(DrawList& list, const Matrix2D& toWindow) const = 0;
    // Stores a drawing setting, noting a change for the frame's redraw decision when the value differs.
    template <typename T>
    static void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Runtime::NoteVisibleChange();
    }

private:
    int layer_ = SortingLayers::Default;
    int order_ = 0;
    Color color_ = Color::White();
    bool visible_ = false;
    uint64_t seenFrame_ = 0;
};

}  // namespace engine
