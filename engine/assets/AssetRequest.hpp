#pragma once

#include <string>

namespace engine {

class Asset;

// The answer to an asynchronous load. Loading is synchronous here (no threads, so the same code
// runs in a browser), so a request is complete when it is handed out; callers written against
// a loader that finishes later still check isDone.
struct AssetRequest {
    std::string path;
    Asset* asset = nullptr;

    [[nodiscard]] bool isDone() const { return true; }
};

} // namespace engine
