#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Services/Language/ICurrentLanguage.h"
#include "Services/Language/Language.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// The onboarding's videos per interface language: element i of a list is the shipped video (its content
// key) of slide i + 1. GetVideo gives the current language's video when its list has it and the file is
// shipped, else the English one, else nothing (an error is logged and the slide goes on without a video).
class MediaReferencesContainer : public engine::Component {
public:
    using ConstructInject = engine::Deps<ICurrentLanguage>;

    std::map<Language, std::vector<std::string>> references;
    // Whether a video key names a shipped file; by default asks the content.
    std::function<bool(const std::string&)> isShipped;

    void Construct(ICurrentLanguage& language) { language_ = &language; }

    std::optional<std::string> GetVideo(int index) const;

    // The keys of the clips the content build ships: "Clips/Onboarding<n>_<LANG>".
    static std::vector<std::string> ShippedClips(Language language);

private:
    std::optional<std::string> Find(Language language, int index) const;

    ICurrentLanguage* language_ = nullptr;
};

}  // namespace app
