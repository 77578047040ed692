#include "Common/Layout/ScaleSynchronizer.h"

namespace app {

void ScaleSynchronizer::Start() {
    if (baseObject && target) target->GetTransform().SetLocalScale(baseObject->GetTransform().LocalScale());
}

}  // namespace app
