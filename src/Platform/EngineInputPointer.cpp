/*
 * Answers from the engine's current input at each call; phases are cast by number, so the engine's
 * numbering must match TouchPhase.
 */
#include "Platform/EngineInputPointer.h"

#include "engine/input/Input.h"

namespace app {

int EngineInputPointer::TouchCount() const { return engine::Input::Current().TouchCount(); }

Touch EngineInputPointer::GetTouch(int index) const {
    const engine::Touch& t = engine::Input::Current().GetTouch(index);
    return Touch{static_cast<TouchPhase>(t.phase), t.position};
}

}  // namespace app
