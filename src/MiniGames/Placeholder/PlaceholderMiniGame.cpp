#include "MiniGames/Placeholder/PlaceholderMiniGame.h"

#include "engine/input/Input.h"

namespace app {

void PlaceholderMiniGame::Update() {
    if (finished_ || !engine::Input::Current().PointerDown()) return;
    finished_ = true;
    lifeCycle_->Finish().Forget();
}

}  // namespace app
