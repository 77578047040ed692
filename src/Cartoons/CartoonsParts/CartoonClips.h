/*
 * Joins two services behind one interface: loads go to the clip loader, while the batch flag, the
 * loading view, cancelling and the stored files belong to the storage service. It keeps no state
 * of its own.
 */
#pragma once
#include "Cartoons/CartoonsParts/ICartoonClips.h"
#include "Services/FirebaseServices/FirebaseStorageService.h"
#include "Services/VideoPlaying/ClipsLoader.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// The cartoon's clip downloads over the project's clip loader and storage service; project-wide.
class CartoonClips final : public ICartoonClips {
public:
    using Inject = engine::Deps<ClipsLoader, FirebaseStorageService>;
    using Interfaces = engine::Types<ICartoonClips>;
    // Both services are held by reference and must outlive this object.
    CartoonClips(ClipsLoader& clipsLoader, FirebaseStorageService& storageService)
        : clipsLoader_(clipsLoader), storageService_(storageService) {}

    engine::Task<> LoadClip(ClipNames clip, bool isBackgroundLoading) override;
    engine::Task<> LoadClips(std::vector<ClipNames> clips, bool isBackgroundLoading) override;
    bool CheckIfContentDownloaded(const std::vector<ClipNames>& clips) const override;
    bool IsLoading() const override { return storageService_.IsLoading(); }
    // Wider than IsLoading: it is also true while the loader is busy and the storage reports no
    // batch. The retry loop asks this one before it counts an attempt as idle.
    bool IsDownloading() const override { return storageService_.IsLoading() || clipsLoader_.IsLoading(); }
    void DisableLoading() override { storageService_.DisableLoading(); }
    void EnableLoadingScreen() override { storageService_.EnableLoadingScreen(); }
    // Cancels at the storage; the loader is not told.
    void CancelDownload() override { storageService_.CancelDownload(); }
    void RemoveClip(ClipNames clip) override;

private:
    ClipsLoader& clipsLoader_;
    FirebaseStorageService& storageService_;
};

}  // namespace app
