/*
 * Chooses the backend from the text of the setting alone and hands its ownership to the store.
 */
#include "Services/FirebaseServices/FileStoreForBucket.h"

#include "engine/cloud/HttpBackend.h"
#include "engine/cloud/LocalDirectoryBackend.h"
#include "BuildPaths.h"

namespace app {

std::shared_ptr<engine::FileStore> FileStoreForBucket(const std::string& bucket, engine::MainThreadQueue& queue) {
    if (bucket.empty()) return FileStoreForBucket(BERRYLAND_BUCKET_DIR, queue);
    bool url = bucket.rfind("http://", 0) == 0 || bucket.rfind("https://", 0) == 0;
    std::unique_ptr<engine::FileStoreBackend> backend;
    if (url)
        backend = std::make_unique<engine::HttpBackend>(bucket);
    else
        backend = std::make_unique<engine::LocalDirectoryBackend>(bucket);
    return std::make_shared<engine::FileStore>(std::move(backend), queue);
}

}  // namespace app
