/*
 * Creates the single component on demand and writes its activations to the event log. Instance
 * makes it when _instance is empty; Awake and a return from the background both lead to WakeSdk.
 */
#include "client/services/analytics/FacebookAnalytics.h"

#include "client/services/analytics/EventLog.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

FacebookAnalytics& FacebookAnalytics::Instance() {
    if (!_instance) {
        _instance =
            &engine::SceneManager::AddPersistentRoot(ObjectName).AddComponent<FacebookAnalytics>();
    }
    return *_instance;
}

void FacebookAnalytics::OnApplicationPause(bool paused) {
    if (!paused) WakeSdk();
}

void FacebookAnalytics::WakeSdk() {
    const EventLog sdk("social");
    // The flag is static, so a component made later does not write Initialize again.
    if (!_initialized) {
        // The desktop SDK is ready as soon as it is initialised.
        _initialized = true;
        sdk.Write("Initialize");
    }
    sdk.Write("AppActivated");
}
