/*
 * Loads the icon rig and makes templates that build a bar icon from it. A missing rig is allowed
 * all the way through: LoadRig turns a failed read into null, and Make then builds the same
 * objects without skeleton data or skin.
 */
#include "MiniGames/RaspberryTreasure/GiftIconTemplate.h"

#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "MiniGames/RaspberryTreasure/ProgressBarIconRunner.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace app {

std::shared_ptr<const engine::SkeletonData> GiftIconTemplate::LoadRig() {
    auto path = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / "gift_icon.json";
    try {
        return engine::SkeletonData::LoadFile(path);
    } catch (const std::exception& e) {
        engine::Log::Warning("The gift icon rig cannot be read: {}", e.what());
        return nullptr;
    }
}

GiftsProgressBar::IconTemplate GiftIconTemplate::Make(std::shared_ptr<const engine::SkeletonData> rig, int design) {
    // The template holds its own share of the rig, so the rig lives as long as the template does.
    // Design 2 at stage 1 picks the skin "design2_stage1".
    return [rig, design](engine::GameObject& bar) -> ProgressBarIconRunner& {
        auto& object = bar.CreateChild("Icon");
        auto& icon = object.AddComponent<ProgressBarIconRunner>();
        for (int stage = 0; stage < 3; ++stage) {
            auto& lookObject = object.CreateChild("Look" + std::to_string(stage));
            auto& look = lookObject.AddComponent<engine::SkeletonAnimation>();
            if (rig) {
                look.SetSkeletonData(rig);
                look.SetSkin("design" + std::to_string(design) + "_stage" + std::to_string(stage));
                look.SetSortingLayer("UI");
            }
            // Added even without a rig, so the list's index is the stage in either case.
            icon.skeletonLooks.push_back(&look);
        }
        // Must follow the loop, which fills the looks.
        icon.Setup(0);
        return icon;
    };
}

}  // namespace app
