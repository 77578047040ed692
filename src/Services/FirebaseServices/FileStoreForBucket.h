#pragma once
#include <memory>
#include <string>

#include "engine/cloud/FileStore.h"
#include "engine/core/MainThreadQueue.h"

namespace app {

// The file store of a bucket setting: an http(s) URL is read over HTTP, anything else is a local folder;
// an empty setting means the bucket folder made by the build.
std::shared_ptr<engine::FileStore> FileStoreForBucket(const std::string& bucket, engine::MainThreadQueue& queue);

}  // namespace app
