/*
 * Builds a figure of nested sprite objects from a JSON rig and loops one of the rig's animations
 * on them. Build comes first and creates the parts; Start reads the rig again, finds each
 * timeline's part by name and gives it a tween sequence of its own. The two steps share only the
 * object tree, so the part names in the file are what connects them. When the rig turns out
 * malformed halfway, the parts or loops made up to that point stay.
 */
#include "LoadingScreen/LogoFigure.h"

#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace app {
namespace {

constexpr float PixelsPerUnit = 100.0f;

// An unopenable file and a syntax error both come back as nullopt, so callers need a single check.
std::optional<nlohmann::json> ReadRig(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::Log::Warning("Logo rig {} not found", file.string());
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        engine::Log::Warning("Logo rig {} does not parse: {}", file.string(), e.what());
        return std::nullopt;
    }
}

// Caught per sprite, so one missing picture gives an empty sprite and the loop over the parts goes
// on. Build's own catch takes only JSON exceptions and would let this one through.
engine::Sprite TryLoadSprite(const std::string& key) {
    try {
        return engine::Sprite::Load(key);
    } catch (const std::exception& e) {
        engine::Log::Warning("{}", e.what());
        return {};
    }
}

// Reads and writes one animated property of a part in the rig's units.
struct Property {
    std::function<float()> get;
    std::function<void(float)> set;
};

std::optional<Property> PropertyOf(engine::Transform& t, const std::string& name) {
    // The lambdas capture this pointer and outlive the call, so the transform must live as long as
    // they are used; Start links its tweens to the part's object.
    engine::Transform* p = &t;
    if (name == "rotation")
        return Property{[p] { return p->LocalRotation(); }, [p](float v) { p->SetLocalRotation(v); }};
    if (name == "x" || name == "y") {
        bool x = name == "x";
        return Property{[p, x] { return (x ? p->LocalPosition().x : p->LocalPosition().y) * PixelsPerUnit; },
                        [p, x](float v) {
                            // The position is read afresh on each set and only one axis changed,
                            // so the x and y timelines of one part can run side by side.
                            auto pos = p->LocalPosition();
                            (x ? pos.x : pos.y) = v / PixelsPerUnit;
                            p->SetLocalPosition(pos);
                        }};
    }
    if (name == "scaleX" || name == "scaleY") {
        bool x = name == "scaleX";
        return Property{[p, x] { return x ? p->LocalScale().x : p->LocalScale().y; },
                        [p, x](float v) {
                            auto s = p->LocalScale();
                            (x ? s.x : s.y) = v;
                            p->SetLocalScale(s);
                        }};
    }
    return std::nullopt;
}

// Parts nest (a tail under the body), so they are looked up anywhere below the figure.
engine::Transform* FindPart(engine::Transform& root, const std::string& name) {
    // Depth first: a child's whole subtree is searched before its next sibling, so among parts of
    // the same name the first in that order wins.
    for (auto* child : root.Children()) {
        if (child->GetGameObject().Name() == name) return child;
        if (auto* deeper = FindPart(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

void LogoFigure::Build(engine::GameObject& figure, const std::filesystem::path& rigFile, int sortingOrder) {
    auto rig = ReadRig(rigFile);
    if (!rig) return;
    try {
        std::map<std::string, engine::GameObject*> parts;
        for (const auto& part : rig->at("parts")) {
            std::string parentName = part.value("parent", "");
            auto parent = parts.find(parentName);
            // A parent must be listed before its children: a parent name not yet in the map puts
            // the part directly under the figure, without a warning.
            engine::GameObject& under = parent == parts.end() ? figure : *parent->second;
            auto& object = under.CreateChild(part.at("name").get<std::string>());
            auto& t = object.GetTransform();
            t.SetLocalPosition({part.value("x", 0.0f) / PixelsPerUnit, part.value("y", 0.0f) / PixelsPerUnit, 0.0f});
            t.SetLocalRotation(part.value("rotation", 0.0f));
            t.SetLocalScale({part.value("scaleX", 1.0f), part.value("scaleY", 1.0f), 1.0f});
            auto& renderer = object.AddComponent<engine::SpriteRenderer>(TryLoadSprite(part.at("sprite")));
            renderer.SetSortingOrder(sortingOrder + part.value("order", 0));
            parts[object.Name()] = &object;
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Warning("Logo rig {} is malformed: {}", rigFile.string(), e.what());
    }
}

void LogoFigure::Start() {
    auto rig = ReadRig(rigFile);
    if (!rig) return;
    try {
        const auto& clip = rig->at("animations").at(animation);
        for (const auto& timeline : clip.at("timelines")) {
            auto* part = FindPart(GetTransform(), timeline.at("part").get<std::string>());
            if (!part) continue;
            auto property = PropertyOf(*part, timeline.at("property"));
            const auto& keys = timeline.at("keys");
            if (!property || keys.empty()) continue;
            // The first key gives the starting value and its time is not used as a delay; only the
            // gaps between keys count. Keys at 0, 0.2 and 0.5 give two tweens, of 0.2 and 0.3.
            property->set(keys.front().at("v").get<float>());
            engine::Sequence loop = engine::Sequence::Create();
            for (size_t i = 1; i < keys.size(); ++i) {
                float span = keys[i].at("t").get<float>() - keys[i - 1].at("t").get<float>();
                loop.Append(engine::Tween::To(property->get, property->set, keys[i].at("v").get<float>(), span)
                                .SetEase(engine::Ease::Linear)
                                .SetLink(part->GetGameObject()));
            }
            // Each timeline repeats by its own length, last key time minus first, so two timelines
            // stay in step only if those lengths match.
            loop.SetLoops(-1).SetLink(part->GetGameObject());
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Warning("Logo animation \"{}\" of {} is malformed: {}", animation, rigFile.string(), e.what());
    }
}

}  // namespace app
