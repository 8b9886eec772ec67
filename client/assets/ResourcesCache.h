#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "client/assets/ResourceLoader.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/platform/Log.h"

// Loads resources by path once and keeps them, failures included, until they are forgotten:
// every later request for a path gets what the first load gave, and requests made while it
// loads wait for it.
class ResourcesCache final : public engine::Component {
public:
    template <typename T>
    using Callback = std::function<void(std::shared_ptr<const T>)>;

    // The cache on its persistent object, made on first use.
    static ResourcesCache& Instance();

    // Hands the resource at `path` to the callback: at once when it is known, else once it
    // has loaded; none for an empty path, a failed load or a resource of another type.
    template <typename T>
    void ContinueWithResource(std::string path, Callback<T> callback) {
        StartRoutine(Continue<T>(std::move(path), std::move(callback)));
    }

    // Lets go of what the path loaded, so that its memory goes once nothing else holds it; the
    // next request loads it again. Nothing without a cache.
    static void Forget(const std::string& path);

private:
    template <typename T>
    engine::Routine Continue(std::string path, Callback<T> callback);

    // Each entry holds a std::shared_ptr<const T>, null when the load failed.
    std::map<std::string, std::any> _cache;
    std::set<std::string> _loadingResources;
};

template <typename T>
engine::Routine ResourcesCache::Continue(std::string path, Callback<T> callback) {
    if (path.empty()) {
        callback(nullptr);
        co_return;
    }
    while (true) {
        if (const auto cached = _cache.find(path); cached != _cache.end()) {
            const auto* resource = std::any_cast<std::shared_ptr<const T>>(&cached->second);
            callback(resource ? *resource : nullptr);
            co_return;
        }
        if (!_loadingResources.contains(path)) break;
        co_await engine::NextFrame();
    }
    _loadingResources.insert(path);
    auto request = ResourceLoader<T>::Start(path);
    co_await request;
    std::shared_ptr<const T> resource = ResourceLoader<T>::Take(request.Result());
    if (!resource) engine::Log::Error("Cannot load load data: " + path);
    _loadingResources.erase(path);
    _cache[path] = resource;
    callback(std::move(resource));
}
