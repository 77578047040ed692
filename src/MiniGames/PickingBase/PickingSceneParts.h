#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Scene.h"

namespace app {

class Blur;
class Bucket;
class BucketProgressBar;
class ItemMover;
class ItemsContainer;
class PickLearning;

// What both picking scenes build alike: the bucket with its zone and flight path, the items' container,
// the tutorial with its overlay, and the scene's bindings of these pieces.
class PickingSceneParts {
public:
    struct BucketParts {
        Bucket* bucket;
        ItemMover* mover;
        engine::GameObject* object;
    };

    static BucketParts AddBucket(engine::Scene& scene, const std::string& art, engine::Vector3 at);
    static ItemsContainer& AddContainer(engine::Scene& scene);
    static Blur& AddBlur(engine::Scene& scene);
    static PickLearning& AddLearning(engine::Scene& scene, Blur& blur, engine::Vector3 handStart);
    static engine::GameObject& Anchor(engine::Scene& scene, const char* name, engine::Vector3 at);

    // The pieces the life cycles and idle hints take, each a single instance of the scene container.
    static void BindSceneObjects(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
