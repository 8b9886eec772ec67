#include "client/assets/ResourcesCache.h"

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

ResourcesCache& ResourcesCache::Instance() {
    if (!_instance) {
        _instance = &engine::SceneManager::AddPersistentRoot("Resources Cache")
                         .AddComponent<ResourcesCache>();
    }
    return *_instance;
}

void ResourcesCache::Forget(const std::string& path) {
    if (_instance) _instance->_cache.erase(path);
}
