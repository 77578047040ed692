/*
 * Turns the JSON text of the question asset into a checked container and answers look-ups from it.
 * LoadBuilt goes through LoadFile, which reads the text and hands it to Parse. Errors rise as
 * exceptions as far as LoadBuilt, which logs them and gives back an empty container. Parse files
 * each accepted entry in the list and in both maps, so the three agree on which questions exist.
 * The look-ups do not throw for a question that is absent but return a default.
 */
#include "Cartoons/Interactives/InteractiveDataContainer.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Cartoons/InteractiveClipNames.h"
#include "Extensions/FileExtensions.h"
#include "engine/core/Log.h"
#include "BuildPaths.h"

namespace app {
namespace {

// Looks the JSON string up in E's name table with ParseEnum's default, so upper and lower case
// must match. A value that is not a string makes get throw the JSON library's own exception, while
// `what` only words the message for an unknown name.
template <typename E>
E Named(const nlohmann::json& value, const char* what) {
    auto text = value.get<std::string>();
    auto parsed = ParseEnum<E>(text);
    if (!parsed) throw std::invalid_argument(std::string("unknown ") + what + " \"" + text + "\"");
    return *parsed;
}

}  // namespace

// The right answers are the ones the answer clips' own scripts (content/clips/Interactive_*.json) narrate as
// right ("Yes! ... Well done!"), and each answer plays the clip that speaks of it; the asset and those
// scripts are kept together, and the checks below hold every answer clip to its question's own three.
InteractiveDataContainer InteractiveDataContainer::Parse(const std::string& jsonText) {
    InteractiveDataContainer container;
    try {
        auto json = nlohmann::json::parse(jsonText);
        for (const auto& entry : json.at("interactives")) {
            InteractiveData data;
            data.Name = Named<InteractiveNames>(entry.at("name"), "question");
            data.CorrectAnswer = Named<Answers>(entry.at("correctAnswer"), "answer");
            std::string name(ToString(data.Name));
            // GetInteractive gives the empty record for a question not yet in the list, so any
            // other Name here means an earlier entry already took it.
            if (container.GetInteractive(data.Name).Name != InteractiveNames::None)
                throw std::invalid_argument("the question " + name + " is listed twice");
            std::vector<ClipNames> own = InteractiveClipNames::Of(data.Name);
            for (const auto& pair : entry.at("answerClips")) {
                Answers answer = Named<Answers>(pair.at("answer"), "answer");
                ClipNames clip = Named<ClipNames>(pair.at("clip"), "clip");
                if (std::find(own.begin(), own.end(), clip) == own.end())
                    throw std::invalid_argument("the clip " + std::string(ToString(clip)) + " is not one of " + name +
                                                "'s answer clips");
                data.AnswerClips.emplace_back(answer, clip);
            }
            bool rightHasClip = std::any_of(data.AnswerClips.begin(), data.AnswerClips.end(),
                                            [&](const auto& p) { return p.first == data.CorrectAnswer; });
            if (!rightHasClip) throw std::invalid_argument("the right answer of " + name + " has no clip");
            container.interactivesAssets[data.Name] = entry.at("template").get<std::string>();
            container.interactivesSoundsAssets[data.Name] = Named<AudioName>(entry.at("sound"), "sound");
            container.interactives.push_back(std::move(data));
        }
    } catch (const nlohmann::json::exception& e) {
        // The JSON library's exceptions do not derive from std::invalid_argument, so a syntax
        // error or a missing key needs this handler of its own to leave Parse as the same type as
        // the other failures.
        throw std::invalid_argument(std::string("InteractiveDataContainer: ") + e.what());
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string("InteractiveDataContainer: ") + e.what());
    }
    return container;
}

InteractiveDataContainer InteractiveDataContainer::LoadFile(const std::filesystem::path& file) {
    auto text = ReadTextFile(file);
    if (!text) throw std::runtime_error("InteractiveDataContainer: cannot read " + file.string());
    return Parse(*text);
}

InteractiveDataContainer InteractiveDataContainer::LoadBuilt() {
    auto file = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "InteractiveDataContainer.json";
    try {
        // Either the whole asset is used or none of it: one bad entry makes Parse throw, and the
        // questions read before it are dropped with the local container.
        return LoadFile(file);
    } catch (const std::exception& e) {
        engine::Log::Error("The question data cannot be read, the cartoons skip their questions: {}", e.what());
        return {};
    }
}

// Returns a copy, so a caller may keep or change the record without touching the container.
InteractiveData InteractiveDataContainer::GetInteractive(InteractiveNames name) const {
    for (const auto& data : interactives)
        if (data.Name == name) return data;
    return {};
}

AudioName InteractiveDataContainer::GetInteractiveSound(InteractiveNames name) const {
    auto it = interactivesSoundsAssets.find(name);
    // Value 0 is pop_up, the first in the AudioName list, so an unlisted question yields the name
    // of a real sound.
    return it == interactivesSoundsAssets.end() ? static_cast<AudioName>(0) : it->second;
}

}  // namespace app
