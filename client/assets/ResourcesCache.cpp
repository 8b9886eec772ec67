/*
 * Reaches the cache in two ways: Instance makes it when needed, while the two forgetting functions
 * only look for an existing one.
 */
#include "client/assets/ResourcesCache.h"

#include "client/context/ClientContext.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

ResourcesCache& ResourcesCache::Instance() {
    return ClientContext::Singleton<ResourcesCache>("Resources Cache");
}

void ResourcesCache::Forget(const std::string& path) {
    if (const auto& instance = ClientContext::Instance<ResourcesCache>())
        instance->_cache.erase(path);
}

void ResourcesCache::ForgetUnused() {
    if (const auto& instance = ClientContext::Instance<ResourcesCache>()) {
        std::erase_if(instance->_cache, [](const auto& entry) {
            const std::shared_ptr<const void>& resource = entry.second.resource;
            // A count of one means the cache is the sole owner. Failed loads hold a null pointer
            // and are kept, so they are not tried again.
            return resource && resource.use_count() == 1;
        });
    }
}
