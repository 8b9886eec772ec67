#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>

#include "client/assets/ResourceLoader.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/platform/Log.h"

// Loads resources by path once and keeps them, failures included, until they are forgotten:
// every later request for a path gets what the first load gave, and requests made while it
// loads wait for it. What nothing else holds any more can be let go of all at once, when a
// screen that used much of it is left.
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
    // Forgets every resource that only the cache still holds; failures stay known. Nothing
    // without a cache.
    static void ForgetUnused();

private:
    // A loaded resource of the type it was asked for; null when the load failed.
    struct Entry {
        std::shared_ptr<const void> resource;
        const std::type_info* type;
    };

    template <typename T>
    engine::Routine Continue(std::string path, Callback<T> callback);

    std::map<std::string, Entry> _cache;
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
            const Entry& entry = cached->second;
            callback(*entry.type == typeid(T) ? std::static_pointer_cast<const T>(entry.resource)
                                              : nullptr);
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
    _cache[path] = {resource, &typeid(T)};
    callback(std::move(resource));
}
