#include "engine/tween/RendererTweens.h"

#include "engine/render/Renderer.h"

namespace engine {

// The tween dies with the renderer, so the captured pointer is only used while it lives.
Tween ColorTo(Renderer& renderer, Color end, float duration) {
    Renderer* r = &renderer;
    return Tween::To([r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); }, end, duration)
        .SetTarget(Ref<Object>(r));
}

Tween FadeTo(Renderer& renderer, float alpha, float duration) {
    Renderer* r = &renderer;
    return Tween::ToAlpha([r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); }, alpha, duration)
        .SetTarget(Ref<Object>(r));
}

}  // namespace engine
