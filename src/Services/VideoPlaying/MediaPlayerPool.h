#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Services/VideoPlaying/PlayerLease.h"
#include "engine/core/Event.h"

namespace app {

// Reusable players of the cartoon scene. Get() hands out the first free player in creation order, or makes
// one from the scene's template; Release() closes a player's media and frees it. There is no size limit:
// the pool holds as many players as clips are alive at once. The players belong to the scene: Clear(),
// called when the scene goes, destroys them, and every lease ends. Main thread; project-wide.
class MediaPlayerPool {
public:
    using Template = std::function<std::unique_ptr<IMediaPlayer>()>;

    void Init(Template makePlayer);
    // Throws std::logic_error when no scene has given a template.
    PlayerLease Get();
    // Nothing for a lease that has already ended.
    void Release(const PlayerLease& lease);
    void Clear();

    size_t Count() const { return players_.size(); }
    size_t ActiveCount() const;

    engine::Event<> OnCleared;

private:
    Template template_;
    std::vector<std::shared_ptr<PooledPlayer>> players_;
    uint64_t nextLease_ = 1;
};

}  // namespace app
