#pragma once
#include <string>

#include "MiniGames/MiniGameNames.h"
#include "Services/SaveLoad/ISaveLoadService.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// Base of the games' tutorials: runs the demonstration always, or only until it has once run to its end,
// remembered under "<GameName>_Learning_IsPlayed" (so two entries reporting one name share it). A skipped
// tutorial starts DisableBlur so an overlay visible at load can go. A failing demonstration leaves the flag
// unset. Subclasses with more services inject them in their own Construct and call this one.
class MiniGameLearning : public engine::Component {
public:
    static constexpr const char* FlagSuffix = "_Learning_IsPlayed";

    virtual MiniGameNames GameName() const { return MiniGameNames::None; }
    void Construct(ISaveLoadService& saveLoadService) { saveLoadService_ = &saveLoadService; }

    // True when the demonstration ran.
    engine::Task<bool> Play(bool playAlways = false);

    static std::string FlagKey(MiniGameNames game) { return std::string(ToString(game)) + FlagSuffix; }

protected:
    virtual engine::Task<> DoPlay();
    virtual engine::Task<> DisableBlur();

    ISaveLoadService* saveLoadService_ = nullptr;
};

}  // namespace app
