#include "Services/SessionInfo/SessionInfoService.h"

#include <cstdint>
#include <limits>

namespace app {

engine::Task<> SessionInfoService::Setup() {
    sessionInfo_ = co_await saveLoadService_.Load<SessionInfoData>(SaveKey, sessionInfo_);
    // A counter edited up to the limit stays there rather than overflowing.
    if (sessionInfo_.Number < std::numeric_limits<std::int32_t>::max()) sessionInfo_.Number += 1;
    saveLoadService_.Save(SaveKey, sessionInfo_);
}

void SessionInfoService::CompleteOnboardingAndSave() {
    sessionInfo_.isOnboardingCompleted = true;
    saveLoadService_.Save(SaveKey, sessionInfo_);
}

void SessionInfoService::Dispose() { saveLoadService_.Save(SaveKey, sessionInfo_); }

}  // namespace app
