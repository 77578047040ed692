#pragma once
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"

namespace app {

class Obstacle;
class ObstaclesFactory;

// Runs the obstacles one at a time from the start marker to the finish marker at 4 units per second (15
// during a boost, from the next run on) and hands each back to the factory when it arrives. A pause holds
// the run under way; a spawn pause lets it finish and starts no new one. The loop ends with the warning
// "Move interrupted: ..." on any failure, the mover's destruction included.
class ObstaclesMover : public engine::Component {
public:
    using ConstructInject = engine::Deps<ObstaclesFactory>;

    engine::GameObject* finishAnchor = nullptr;
    engine::GameObject* startAnchor = nullptr;

    void Construct(ObstaclesFactory& factory) { factory_ = &factory; }

    engine::Task<> Move();
    void Pause() { moveSequence_.Pause(); }
    void Resume() { moveSequence_.Play(); }
    void BoostSpeed(bool active) { speed_ = active ? 15.0f : 4.0f; }
    void SetSpawnPause(bool pause) { isSpawnPausing_ = pause; }
    float Speed() const { return speed_; }
    bool IsSpawnPausing() const { return isSpawnPausing_; }
    Obstacle* Current() const { return obstacle_; }
    bool IsMoving() const { return moveSequence_.IsPlaying(); }

private:
    Obstacle& GetObstacle();
    engine::Tween MoveObstacle(Obstacle& obstacle);
    void DestroyObstacle(Obstacle& obstacle);

    ObstaclesFactory* factory_ = nullptr;
    Obstacle* obstacle_ = nullptr;
    engine::Sequence moveSequence_;
    float speed_ = 4.0f;
    bool isSpawnPausing_ = false;
};

}  // namespace app
