#pragma once
#include "Services/VideoPlaying/IVideoSurface.h"
#include "Services/VideoPlaying/MediaPlayerPool.h"
#include "Services/VideoPlaying/VideoPresenter.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/scene/Component.h"

namespace app {

// The cartoon scene's hand-over of its two surfaces and its player template: bound in the scene's container,
// its initialise step gives them to the pool and the presenter (`first` on top), and when it is destroyed
// with the scene it takes the surfaces back and empties the pool, so nothing project-wide keeps a scene
// object. The fields are set by the scene's builder.
class MediaPlayerSetter final : public engine::Component, public engine::IInitializable {
public:
    using ConstructInject = engine::Deps<VideoPresenter, MediaPlayerPool>;
    using Interfaces = engine::Types<engine::IInitializable>;

    void Construct(VideoPresenter& presenter, MediaPlayerPool& pool) {
        presenter_ = &presenter;
        pool_ = &pool;
    }
    void Initialize() override;

    IVideoSurface* first = nullptr;
    IVideoSurface* second = nullptr;
    MediaPlayerPool::Template mediaPlayerTemplate;

protected:
    void OnDestroy() override;

private:
    VideoPresenter* presenter_ = nullptr;
    MediaPlayerPool* pool_ = nullptr;
};

}  // namespace app
