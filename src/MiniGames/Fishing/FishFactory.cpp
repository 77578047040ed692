/*
 * Draws each new fish's type from availableFishes_, a list that shrinks as types are handed out
 * and refills itself with every sprite name when it runs empty. Create filters that list against
 * the types in the sea, sets up the fish with the chosen picture, then strikes its type off.
 * Problem runs apart from this: it makes one throwaway fish to check the template and leaves the
 * list alone.
 */
#include "MiniGames/Fishing/FishFactory.h"

#include <algorithm>

#include "MiniGames/Fishing/Fish.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::fishing {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::vector<std::string> Without(const std::vector<std::string>& list, const std::vector<std::string>& out) {
    std::vector<std::string> kept;
    for (const auto& item : list) {
        if (!Contains(out, item)) kept.push_back(item);
    }
    return kept;
}

}  // namespace

std::vector<std::string> FishFactory::AllTypes() const {
    std::vector<std::string> types;
    for (const auto& sprite : sprites_->Fishes()) types.push_back(sprite.Name());
    return types;
}

void FishFactory::Initialize() { availableFishes_ = AllTypes(); }

// The checks run in this order because the probe needs a callable template.
std::string FishFactory::Problem() {
    if (!sprites_ || sprites_->Fishes().empty()) return "the fishing scene has no fish pictures";
    if (!fishTemplate) return "the fishing scene has no fish template";
    // The template's settings are scene data; a probe shows them and goes at the end of the frame.
    Fish& probe = fishTemplate(fishesParent ? *fishesParent : GetGameObject());
    // Destroy leaves the object until the frame ends, so it is switched off at once.
    probe.GetGameObject().SetActive(false);
    bool valid = probe.HasValidMotion();
    std::string problem = valid ? "" : "the fish template's upDownInterval " + std::to_string(probe.upDownInterval) +
                                           " - upDownRandomize " + std::to_string(probe.upDownRandomize) +
                                           " is below 1";
    probe.GetGameObject().Destroy();
    return problem;
}

// Needs a template and at least one picture, as Problem checks; without pictures Item would be
// given an empty list.
Fish& FishFactory::Create(const std::vector<std::string>& fishesInSea) {
    Fish& fish = fishTemplate(fishesParent ? *fishesParent : GetGameObject());
    fish.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // With Red alone left on the list and Red and Blue swimming, nothing remains here, and the
    // next step offers every type but Red and Blue.
    std::vector<std::string> candidates = Without(availableFishes_, fishesInSea);
    // Past a refill the list may hold only swimming types while others are free.
    if (candidates.empty()) candidates = Without(AllTypes(), fishesInSea);
    std::string type;
    if (!candidates.empty()) {
        type = random_->Item(candidates);
    } else {
        engine::Log::Error("There is no available fishes");
        type = random_->Item(availableFishes_.empty() ? AllTypes() : availableFishes_);
    }
    fish.Setup(sprites_->Find(type));
    // The type is read back from the fish, so this has to come after Setup.
    UpdateAvailableFishes(fish);
    return fish;
}

void FishFactory::UpdateAvailableFishes(const Fish& fish) {
    auto it = std::find(availableFishes_.begin(), availableFishes_.end(), fish.FishType());
    // A type drawn outside the list is not found here, and nothing is struck off.
    if (it != availableFishes_.end()) availableFishes_.erase(it);
    if (availableFishes_.empty()) availableFishes_ = AllTypes();
}

}  // namespace app::fishing
