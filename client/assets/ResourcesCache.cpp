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
