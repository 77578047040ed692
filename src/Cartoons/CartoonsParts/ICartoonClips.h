#pragma once
#include <vector>

#include "Common/ClipNames.h"
#include "engine/tasks/Task.h"

namespace app {

// What the cartoon and its parts ask of clip downloads: the clip loader's two load forms and the storage
// service's batch flag, loading view, cancel and presence check, named by ClipNames. A load may fail (a
// broken transfer, a full disk); every other call is plain. Main thread.
class ICartoonClips {
public:
    virtual ~ICartoonClips() = default;

    // One clip; completes at once while another load of the loader runs.
    virtual engine::Task<> LoadClip(ClipNames clip, bool isBackgroundLoading) = 0;
    virtual engine::Task<> LoadClips(std::vector<ClipNames> clips, bool isBackgroundLoading) = 0;
    // Every clip's file of the current language is in the data folder.
    virtual bool CheckIfContentDownloaded(const std::vector<ClipNames>& clips) const = 0;
    // The storage's flag that a download batch runs.
    virtual bool IsLoading() const = 0;
    // A batch runs or a load of the loader is under way.
    virtual bool IsDownloading() const = 0;
    virtual void DisableLoading() = 0;
    virtual void EnableLoadingScreen() = 0;
    virtual void CancelDownload() = 0;
    // Deletes the clip's stored file (one that does not open), so the next load fetches it again.
    virtual void RemoveClip(ClipNames clip) = 0;
};

}  // namespace app
