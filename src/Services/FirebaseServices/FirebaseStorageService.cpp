#include "Services/FirebaseServices/FirebaseStorageService.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Services/FirebaseServices/FileStoreForBucket.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

namespace {

// Keeps a full file name in the set of files being written while a download of it runs, so a second batch
// never writes the same part file at the same time.
class InFlight {
public:
    InFlight(std::set<std::string>& files, std::string name) : files_(files), name_(std::move(name)) {
        files_.insert(name_);
    }
    ~InFlight() { files_.erase(name_); }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

private:
    std::set<std::string>& files_;
    std::string name_;
};

}  // namespace

FirebaseStorageService::FirebaseStorageService(ICurrentLanguage& language, IInternetConnection& internet,
                                               const ClipServicesSettings& settings)
    : language_(language), internet_(internet), settings_(settings) {
    RemoveLeftoverPartFiles();
}

// A run that was killed or quit mid-download leaves its part file behind; nothing ever resumes one, so it
// would only take the child's disk space.
void FirebaseStorageService::RemoveLeftoverPartFiles() const {
    const std::string suffix = std::string(Extension) + ".part";
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(settings_.dataFolder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::error_code removeError;
        if (it->is_regular_file(removeError) && std::filesystem::remove(it->path(), removeError)) {
            engine::Log::Info("Removed the unfinished download {}", it->path().string());
        }
    }
}

engine::Task<> FirebaseStorageService::Setup() {
    if (internet_.HasConnection()) {
        storage_ = FileStoreForBucket(settings_.bucket, engine::Runtime::Current().Queue());
        // A download still running at quit must end while the services waiting for it are alive.
        engine::Runtime::Current().AddShutdownHook([weak = std::weak_ptr<engine::FileStore>(storage_)] {
            if (auto store = weak.lock()) store->Shutdown();
        });
    }
    co_return;
}

std::string FirebaseStorageService::Language() const { return language_.CurrentLanguageName(); }

std::string FirebaseStorageService::FullFileName(const std::string& fileName) const {
    return fileName + "_" + Language() + Extension;
}

std::filesystem::path FirebaseStorageService::LocalPath(const std::string& fileName) const {
    return settings_.dataFolder / FullFileName(fileName);
}

bool FirebaseStorageService::Exists(const std::string& fileName) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(LocalPath(fileName), ec);
}

bool FirebaseStorageService::CheckFileExist(const std::string& fileName) const {
    bool exists = Exists(fileName);
    if (exists) engine::Log::Info("File {} already exist in {}", FullFileName(fileName), LocalPath(fileName).string());
    return exists;
}

std::vector<std::string> FirebaseStorageService::GetNotExistFiles(const std::vector<std::string>& fileNames) const {
    std::vector<std::string> missing;
    for (const auto& name : fileNames)
        if (!CheckFileExist(name)) missing.push_back(name);
    return missing;
}

bool FirebaseStorageService::CheckIfContentDownloaded(const std::vector<std::string>& fileNames) const {
    return GetNotExistFiles(fileNames).empty();
}

bool FirebaseStorageService::AllPresent(const std::vector<std::string>& fileNames) const {
    for (const auto& name : fileNames)
        if (!Exists(name)) return false;
    return true;
}

void FirebaseStorageService::CancelDownload() { cancellationTokenSource_.Cancel(); }
void FirebaseStorageService::EnableLoadingScreen() { OnStart.Raise(); }
void FirebaseStorageService::DisableLoadingScreen() { Onfinished.Raise(); }

void FirebaseStorageService::DisableLoading() {
    isLoading_ = false;
    loadingBatch_ = 0;
}

// A running batch keeps its flag: only the batch that set it, or DisableLoading, clears it.
bool FirebaseStorageService::NoConnection() {
    engine::Log::Error("LoadFilesToLocal. Has no connection.");
    OnInternetConnectionFailed.Raise();
    return false;
}

engine::Task<bool> FirebaseStorageService::LoadFileToLocal(std::string fileName, bool isBackgroundLoading) {
    std::vector<std::string> names{std::move(fileName)};
    co_return co_await LoadFilesToLocal(std::move(names), isBackgroundLoading);
}

engine::Task<bool> FirebaseStorageService::LoadFilesToLocal(std::vector<std::string> fileNames,
                                                            bool isBackgroundLoading) {
    std::vector<std::string> missing = GetNotExistFiles(fileNames);
    if (missing.empty()) co_return true;
    if (!internet_.HasConnection()) co_return NoConnection();

    co_await engine::Delay(1.0);
    if (!storage_) co_await Setup();
    // The network went away before the store could be reached.
    if (!storage_) co_return NoConnection();

    std::vector<Entry> entries;
    std::set<std::string> seen;
    for (const auto& name : missing) {
        std::string full = FullFileName(name);
        if (!seen.insert(full).second)
            throw std::invalid_argument(fmt::format("The clip {} is asked for more than once", name));
        std::string object = fmt::format("{}/{}/{}", PlatformFolder, Language(), full);
        entries.push_back(Entry{full, LocalPath(name), storage_->Reference(object), -1});
    }
    if (entries.empty()) co_return false;

    if (!isBackgroundLoading) OnStart.Raise();
    if (isLoading_) {
        OnStart.Raise();
        auto loading = [this] { return isLoading_; };
        co_await engine::WaitWhile(loading);
        co_return AllPresent(fileNames);
    }
    co_return co_await RunBatch(std::move(fileNames), std::move(entries), storage_);
}

engine::Task<bool> FirebaseStorageService::RunBatch(std::vector<std::string> fileNames, std::vector<Entry> entries,
                                                    std::shared_ptr<engine::FileStore> storage) {
    auto batch = std::make_shared<Batch>();
    batch->id = nextBatch_++;
    isLoading_ = true;
    loadingBatch_ = batch->id;
    progressBatch_ = batch->id;
    cancellationTokenSource_ = engine::CancellationTokenSource();
    engine::CancellationToken cancel = cancellationTokenSource_.Token();

    try {
        // Every size is asked for at once: the store still reads them one after another, in this order, but
        // none waits for a frame to be asked.
        std::vector<engine::Task<int64_t>> sizes;
        for (auto& entry : entries) sizes.push_back(storage->GetMetadata(entry.ref));
        std::vector<Entry> kept;
        for (size_t i = 0; i < entries.size(); ++i) {
            Entry& entry = entries[i];
            try {
                entry.size = co_await sizes[i];
                batch->totalBytes += entry.size;
                kept.push_back(entry);
            } catch (const std::exception& e) {
                engine::Log::Error("Get meta data for {0} failed with exception :{1}", entry.fullName, e.what());
            }
        }

        // The downloads are queued together too, so the store fetches the next file while the last one is
        // still being flushed to the disk. They still run one at a time in this order; a cancel reaches every
        // file that has not begun, and a failure every file behind it.
        std::vector<engine::FileStore::FileRequest> requests;
        std::vector<const Entry*> requested;
        std::vector<std::unique_ptr<InFlight>> writing;
        std::vector<std::string> elsewhere;  // being written by an older batch
        int64_t requestedBytes = 0;
        for (auto& entry : kept) {
            if (cancel.IsCancellationRequested()) break;
            // A file this batch does not fetch leaves its bytes out of the total, so the progress still
            // reaches 100%.
            if (inFlight_.count(entry.fullName)) {
                elsewhere.push_back(entry.fullName);
                batch->totalBytes -= entry.size;
                continue;
            }
            std::error_code ec;
            if (std::filesystem::is_regular_file(entry.localPath, ec)) {
                batch->totalBytes -= entry.size;
                continue;
            }
            writing.push_back(std::make_unique<InFlight>(inFlight_, entry.fullName));
            int64_t before = requestedBytes;
            requestedBytes += entry.size;
            std::weak_ptr<int> alive = lifetime_;
            engine::FileStore::Progress progress = [this, alive, batch, before](int64_t bytes) {
                if (!alive.expired()) ReportProgress(*batch, before + bytes);
            };
            requests.push_back({entry.ref, entry.localPath, entry.size, std::move(progress), MaxDownloadBytes});
            requested.push_back(&entry);
        }
        std::vector<engine::Task<>> downloads = storage->GetFiles(std::move(requests), cancel);
        std::exception_ptr failure;
        for (size_t i = 0; i < downloads.size(); ++i) {
            try {
                co_await downloads[i];
            } catch (const engine::OperationCanceled&) {
                // Not begun: cancelled, or behind a file that failed.
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
            writing[i].reset();
        }
        if (failure) std::rethrow_exception(failure);
        if (!elsewhere.empty()) {
            auto busy = [this, elsewhere] {
                for (const auto& name : elsewhere)
                    if (inFlight_.count(name)) return true;
                return false;
            };
            co_await engine::WaitWhile(busy);
        }
    } catch (...) {
        EndLoading(batch->id);
        throw;
    }
    EndLoading(batch->id);
    Onfinished.Raise();
    co_return AllPresent(fileNames);
}

void FirebaseStorageService::ReportProgress(const Batch& batch, int64_t downloadedBytes) {
    if (batch.id != progressBatch_) return;
    downloadingProgress_.DownloadedBytes = downloadedBytes;
    downloadingProgress_.TotalBytes = batch.totalBytes;
    DownloadingProgress.Raise(downloadingProgress_);
}

void FirebaseStorageService::EndLoading(uint64_t batchId) {
    if (loadingBatch_ != batchId) return;
    isLoading_ = false;
    loadingBatch_ = 0;
}

}  // namespace app
