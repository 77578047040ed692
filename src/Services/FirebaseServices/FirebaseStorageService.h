#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Services/FirebaseServices/ClipServicesSettings.h"
#include "Services/FirebaseServices/DownloadingProgress.h"
#include "Services/Language/ICurrentLanguage.h"
#include "Services/FirebaseServices/IInternetConnection.h"
#include "engine/cloud/FileStore.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

// Downloads the clips of the current language from the file store into the data folder, one batch at a
// time and one file after another. Clips are named by bare stems ("Pomsy_1"); the local file is
// `<data>/<stem>_<LANG>.mp4`, the stored object `Android/<LANG>/<stem>_<LANG>.mp4`.
//
// A file is streamed to a part file, checked against the size its metadata gave and only then renamed into
// place, so a cut or failed transfer never leaves a file that passes for a clip. A request's result says
// whether every clip it named is present when it ends (part files left by an earlier run are removed when
// the service is made): a cancelled batch, a file whose metadata could not
// be read or a request that only waited for another batch can all end with false. Progress and every event
// are raised on the main thread. Main thread only; lives for the whole run.
class FirebaseStorageService {
public:
    static constexpr int64_t MaxDownloadBytes = 250'000'000;
    static constexpr const char* PlatformFolder = "Android";
    static constexpr const char* Extension = ".mp4";

    using Inject = engine::Deps<ICurrentLanguage, IInternetConnection, ClipServicesSettings>;

    FirebaseStorageService(ICurrentLanguage& language, IInternetConnection& internet,
                           const ClipServicesSettings& settings);

    // Obtains the file store of the configured bucket when the network is reachable; otherwise nothing.
    engine::Task<> Setup();

    engine::Task<bool> LoadFilesToLocal(std::vector<std::string> fileNames, bool isBackgroundLoading);
    engine::Task<bool> LoadFileToLocal(std::string fileName, bool isBackgroundLoading);

    bool CheckIfContentDownloaded(const std::vector<std::string>& fileNames) const;
    std::vector<std::string> GetNotExistFiles(const std::vector<std::string>& fileNames) const;
    bool CheckFileExist(const std::string& fileName) const;

    // Cancels the batch that is running now; the file being downloaded still completes.
    void CancelDownload();
    void EnableLoadingScreen();
    void DisableLoadingScreen();
    // Lets the next request start a batch of its own, even while one still runs.
    void DisableLoading();
    bool IsLoading() const { return isLoading_; }
    std::string Language() const;

    std::string FullFileName(const std::string& fileName) const;
    std::filesystem::path LocalPath(const std::string& fileName) const;
    bool HasStorage() const { return storage_ != nullptr; }

    engine::Event<const ::app::DownloadingProgress&> DownloadingProgress;
    engine::Event<> OnStart;
    engine::Event<> Onfinished;
    engine::Event<> OnInternetConnectionFailed;

private:
    struct Entry {
        std::string fullName;
        std::filesystem::path localPath;
        engine::ObjectRef ref;
        int64_t size = -1;
    };
    struct Batch {
        uint64_t id = 0;
        int64_t totalBytes = 0;
    };

    void RemoveLeftoverPartFiles() const;
    bool Exists(const std::string& fileName) const;
    bool AllPresent(const std::vector<std::string>& fileNames) const;
    bool NoConnection();
    engine::Task<bool> RunBatch(std::vector<std::string> fileNames, std::vector<Entry> entries,
                                std::shared_ptr<engine::FileStore> storage);
    void ReportProgress(const Batch& batch, int64_t downloadedBytes);
    void EndLoading(uint64_t batchId);

    ICurrentLanguage& language_;
    IInternetConnection& internet_;
    ClipServicesSettings settings_;
    std::shared_ptr<engine::FileStore> storage_;
    ::app::DownloadingProgress downloadingProgress_;
    engine::CancellationTokenSource cancellationTokenSource_;
    bool isLoading_ = false;
    uint64_t loadingBatch_ = 0;  // the batch that set isLoading_; 0: none
    uint64_t progressBatch_ = 0;  // the newest batch, the only one whose progress is reported
    // Progress of a file still being written reaches the main thread after the service may have gone (the
    // app quitting mid-download); it holds this weakly and is dropped once the service is gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    uint64_t nextBatch_ = 1;
    std::set<std::string> inFlight_;  // full names being written by some batch
};

}  // namespace app
