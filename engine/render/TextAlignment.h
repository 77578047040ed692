/*
 * Names the choices for placing text within its rectangle.
 */
#pragma once

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

}  // namespace engine
