#pragma once
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Renderer;

// Tweens of a renderer's tint (SpriteRenderer, Image, TextLabel, any Renderer). Each is tied to the renderer
// itself: it dies quietly with it and Tween::KillTweensOf(renderer) finds it. FadeTo writes only alpha and
// ColorTo the whole colour, so a fade and a colour change of the rgb alone compose as Tween::ToAlpha does.

Tween ColorTo(Renderer& renderer, Color end, float duration);
Tween FadeTo(Renderer& renderer, float alpha, float duration);

}  // namespace engine
