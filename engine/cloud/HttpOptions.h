#pragma once

namespace engine {

// Time limits of one HTTP transfer. The stall limit ends a transfer that receives nothing (no header, no
// body byte) for that long, however long the whole transfer takes.
struct HttpOptions {
    double connectTimeoutSeconds = 10.0;
    double stallTimeoutSeconds = 30.0;
};

}  // namespace engine
