/*
 * Loads a rig from JSON and answers lookups by name. Parse reads parts first, then skins and
 * animations, then mixes, because each section refers to names from an earlier one and is checked
 * against what is already loaded. Part names in skins and timelines become indices into the part
 * list, so that list must keep its order. Lookups come in two styles: the Find methods report a
 * miss through their return value, while GetAnimation and RequireAnimations throw with the list of
 * available animations.
 */
#include "engine/anim/SkeletonData.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::filesystem::path& path) {
    // Binary mode passes the bytes to Parse without line ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AnimationLoadError(path.string(), "", "cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& file) {
    auto doc = AnimJsonReader::ParseDocument(text, file);
    AnimJsonReader root(doc, file);
    root.ExpectObject({"rig", "parts", "skins", "defaultMix", "mixes", "animations"});
    auto data = std::make_shared<SkeletonData>();
    data->file_ = file;
    data->name_ = root.Child("rig").String();

    auto parts = root.Child("parts");
    size_t n = parts.ExpectArray();
    for (size_t i = 0; i < n; ++i) {
        auto p = parts.At(i);
        p.ExpectObject({"name", "sprite", "parent", "x", "y", "rotation", "scaleX", "scaleY", "order"});
        SkeletonPartData part;
        auto name = p.Child("name");
        part.name = name.String();
        if (part.name.empty()) name.Fail("empty part name");
        // The part is not in the list yet, so a hit means an earlier part has the same name.
        if (data->FindPart(part.name) >= 0) name.Fail(fmt::format("part '{}' appears twice", part.name));
        part.sprite = p.Child("sprite").String();
        auto parent = p.Child("parent");
        std::string parentName = parent.String();
        if (!parentName.empty()) {
            // Only parts already read can be found, so a part cannot name itself or a later one,
            // and cycles are impossible. BuildParts in SkeletonAnimation relies on this order to
            // create parents before children.
            part.parent = data->FindPart(parentName);
            if (part.parent < 0) parent.Fail(fmt::format("no part '{}' before this one", parentName));
        }
        part.x = static_cast<float>(p.Child("x").Number());
        part.y = static_cast<float>(p.Child("y").Number());
        part.rotation = static_cast<float>(p.Child("rotation").Number());
        part.scaleX = static_cast<float>(p.Child("scaleX").Number());
        part.scaleY = static_cast<float>(p.Child("scaleY").Number());
        part.order = p.Child("order").Integer();
        data->parts_.push_back(std::move(part));
    }

    if (root.Has("skins")) {
        root.Child("skins").ForEachMember([&](const std::string& skinName, const AnimJsonReader& s) {
            Skin skin;
            s.ForEachMember([&](const std::string& partName, const AnimJsonReader& sprite) {
                int part = data->FindPart(partName);
                if (part < 0) sprite.Fail(fmt::format("no part '{}'", partName));
                skin.emplace_back(part, sprite.String());
            });
            data->skins_.emplace_back(skinName, std::move(skin));
        });
    }
    // SkeletonAnimation starts with the skin "default", so one always exists. An empty one
    // overrides nothing, and each part shows its own sprite.
    if (!data->FindSkin("default")) data->skins_.emplace_back("default", Skin{});

    auto anims = root.Child("animations");
    anims.ForEachMember([&](const std::string& animName, const AnimJsonReader& a) {
        AnimationClip clip = AnimationClip::Parse(animName, a, AnimationClip::Kind::Rig);
        for (size_t i = 0; i < clip.timelines.size(); ++i) {
            Timeline& tl = clip.timelines[i];
            // Resolved once here, so a timeline carries its part's index and a wrong name fails at
            // load.
            tl.partIndex = data->FindPart(tl.target);
            if (tl.partIndex < 0) {
                // Goes back to the JSON entry with the same index so the error points at the
                // field. This needs the clip's timelines to stay in file order.
                a.Child("timelines").At(i).Child("part").Fail(fmt::format("no part '{}'", tl.target));
            }
        }
        // The size before the push is the position the clip is about to take.
        data->animationIndex_.emplace(animName, data->animations_.size());
        data->animations_.push_back(std::move(clip));
    });

    if (root.Has("defaultMix")) data->defaultMix_ = static_cast<float>(root.Child("defaultMix").NonNegative());
    if (root.Has("mixes")) {
        auto mixes = root.Child("mixes");
        size_t m = mixes.ExpectArray();
        for (size_t i = 0; i < m; ++i) {
            auto mix = mixes.At(i);
            mix.ExpectObject({"from", "to", "duration"});
            std::string names[2];
            const char* fields[2] = {"from", "to"};
            // Both names must belong to loaded animations, which is why mixes are read after them.
            for (int k = 0; k < 2; ++k) {
                auto f = mix.Child(fields[k]);
                names[k] = f.String();
                if (!data->FindAnimation(names[k])) {
                    f.Fail(fmt::format("no animation '{}' (has: {})", names[k], data->AnimationList()));
                }
            }
            float d = static_cast<float>(mix.Child("duration").NonNegative());
            data->mixes_.push_back({{names[0], names[1]}, d});
        }
    }
    return data;
}

// Returns the index of the part, or -1 if there is none. Parse also calls it while the list is
// still growing.
int SkeletonData::FindPart(std::string_view name) const {
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    names.reserve(animations_.size());
    for (auto& a : animations_) names.push_back(a.name);
    return names;
}

std::string SkeletonData::AnimationList() const {
    return animations_.empty() ? std::string("none") : fmt::format("{}", fmt::join(AnimationNames(), ", "));
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    // The map is keyed by std::string with the default hash, so a string_view has to be copied for
    // the lookup.
    auto it = animationIndex_.find(std::string(name));
    // The pointer goes into the rig's own vector, so it is valid only while the rig is alive.
    return it == animationIndex_.end() ? nullptr : &animations_[it->second];
}

const AnimationClip& SkeletonData::GetAnimation(std::string_view name) const {
    if (auto* a = FindAnimation(name)) return *a;
    throw std::invalid_argument(
        fmt::format("rig '{}' ({}) has no animation '{}' (has: {})", name_, file_, name, AnimationList()));
}

// Gathers all missing names before throwing, so one run shows every wrong name.
void SkeletonData::RequireAnimations(const std::vector<std::string>& names) const {
    std::vector<std::string> missing;
    for (auto& n : names) {
        if (!FindAnimation(n)) missing.push_back(n);
    }
    if (!missing.empty()) {
        throw AnimationLoadError(file_, "animations",
                                 fmt::format("rig '{}' has no animation '{}' (has: {})", name_,
                                             fmt::join(missing, "', '"), AnimationList()));
    }
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (auto& [n, s] : skins_) {
        if (n == name) return &s;
    }
    return nullptr;
}

std::vector<std::string> SkeletonData::SkinNames() const {
    std::vector<std::string> names;
    for (auto& [n, s] : skins_) names.push_back(n);
    return names;
}

// The pair is directed: a mix from walk to run says nothing about run to walk. If a pair is listed
// twice the first one wins. An empty result differs from 0, which is a mix explicitly set to no
// duration.
std::optional<float> SkeletonData::FindMix(std::string_view from, std::string_view to) const {
    for (auto& [pair, d] : mixes_) {
        if (pair.first == from && pair.second == to) return d;
    }
    return std::nullopt;
}

}  // namespace engine
