#pragma once
#include "MiniGames/Bath/BathToolBase.h"
#include "MiniGames/Bath/IDressing.h"
#include "engine/physics/Collider2D.h"

namespace app::bath {

// Dressing: done the first frame the pajamas are over the character, even while still held; a release
// before that shows the hint above the character, without a sound. Once dressed it stays dressed.
class Dressing final : public BathToolBase, public IDressing {
public:
    engine::Collider2D* charCollider = nullptr;

    engine::Task<> PlayDressing(IBathTool& item) override;
    engine::Task<> PlayPajamasSound() override;
    bool IsDressed() const { return _dressed; }

protected:
    void Update() override;
    void OnDestroy() override { release_.Reset(); }

private:
    IBathTool* _handleItem = nullptr;
    bool _isDressing = false;
    bool _dressed = false;
    engine::Subscription release_;
};

}  // namespace app::bath
