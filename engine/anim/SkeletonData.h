#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonPartData.h"

namespace engine {

// A loaded rig: parts in setup pose, skins, and named animations in authored order. Immutable once loaded
// and shared by every SkeletonAnimation showing it.
//
// File format (content/anims/<rig>.json):
//   {"rig": name,
//    "parts": [{"name", "sprite", "parent" ("" = root), "x", "y", "rotation", "scaleX", "scaleY", "order"}],
//    "skins": {"default": {}, "<skin>": {"<part>": "<sprite key>"}},            optional
//    "defaultMix": seconds, "mixes": [{"from", "to", "duration"}],              optional
//    "animations": {"<name>": {"duration": s,
//        "timelines": [{"part", "property": x|y|rotation|scaleX|scaleY|alpha|color|sprite,
//                       "keys": [{"t", "v", "curve": "linear"|"stepped" (optional)}]}],
//        "events": [{"t", "name", "arg": string or number (optional)}]}}}
// Pixels are those of the 1920x1080 reference screen, 100 to the world unit. Colour values are [r, g, b(, a)]
// in 0..1. Every name a file refers to must exist in it; unknown fields are errors.
class SkeletonData {
public:
    using Skin = std::vector<std::pair<int, std::string>>;  // part index -> sprite key

    // Throw AnimationLoadError naming the file and the field at fault.
    static std::shared_ptr<const SkeletonData> LoadFile(const std::filesystem::path& path);
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, const std::string& file);

    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }

    const std::vector<SkeletonPartData>& Parts() const { return parts_; }
    int FindPart(std::string_view name) const;

    // In authored order: callers may treat position as meaning (the last one as the idle loop).
    const std::vector<AnimationClip>& Animations() const { return animations_; }
    std::vector<std::string> AnimationNames() const;
    const AnimationClip* FindAnimation(std::string_view name) const;
    // Throws std::invalid_argument naming the rig and the animations it has.
    const AnimationClip& GetAnimation(std::string_view name) const;
    float Duration(std::string_view name) const { return GetAnimation(name).duration; }
    // Fails with an AnimationLoadError listing every name the rig lacks; for code that is configured with
    // animation names, so a wrong name fails when the rig is loaded rather than when first played.
    void RequireAnimations(const std::vector<std::string>& names) const;

    const Skin* FindSkin(std::string_view name) const;
    std::vector<std::string> SkinNames() const;

    float DefaultMix() const { return defaultMix_; }
    // The mix set for this pair, if any.
    std::optional<float> FindMix(std::string_view from, std::string_view to) const;

private:
    std::string AnimationList() const;

    std::string name_;
    std::string file_;
    std::vector<SkeletonPartData> parts_;
    std::vector<AnimationClip> animations_;
    std::unordered_map<std::string, size_t> animationIndex_;
    std::vector<std::pair<std::string, Skin>> skins_;
    float defaultMix_ = 0.0f;
    std::vector<std::pair<std::pair<std::string, std::string>, float>> mixes_;
};

}  // namespace engine
