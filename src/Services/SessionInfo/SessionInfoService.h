#pragma once
#include <string>

#include "Services/SaveLoad/ISaveLoadService.h"
#include "Services/SessionInfo/SessionInfoData.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/Types.h"
#include "engine/tasks/Task.h"

namespace app {

// The session record across runs: Setup counts this start; the record is saved again at app end.
class SessionInfoService final : public engine::IDisposable {
public:
    static constexpr const char* SaveKey = "SessionInfoKey";

    using Inject = engine::Deps<ISaveLoadService>;
    using Interfaces = engine::Types<engine::IDisposable>;

    explicit SessionInfoService(ISaveLoadService& saveLoadService) : saveLoadService_(saveLoadService) {}

    // Loads the stored record (the fresh one when there is none), adds one to Number and saves it.
    engine::Task<> Setup();
    // False until Setup has read a completed onboarding.
    bool IsOnboardingCompleted() const { return sessionInfo_.isOnboardingCompleted; }
    void CompleteOnboardingAndSave();
    const SessionInfoData& SessionInfo() const { return sessionInfo_; }

    void Dispose() override;

private:
    ISaveLoadService& saveLoadService_;
    SessionInfoData sessionInfo_;
};

}  // namespace app
