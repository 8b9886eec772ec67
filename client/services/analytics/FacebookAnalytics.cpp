/*
 * Writes the app's activations to the "social" event log: Awake and each return from the
 * background lead to WakeSdk, on the single object Instance provides.
 */
#include "client/services/analytics/FacebookAnalytics.h"

#include "client/context/ClientContext.h"
#include "client/services/analytics/EventLog.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

FacebookAnalytics& FacebookAnalytics::Instance() {
    return ClientContext::Singleton<FacebookAnalytics>(ObjectName);
}

void FacebookAnalytics::OnApplicationPause(bool paused) {
    if (!paused) WakeSdk();
}

void FacebookAnalytics::WakeSdk() {
    const EventLog sdk("social");
    // The flag belongs to the context, not the object, so an object made again there writes
    // AppActivated without a second Initialize.
    if (!ClientContext::Get<Initialized>().done) {
        // The desktop SDK is ready as soon as it is initialised.
        ClientContext::Get<Initialized>().done = true;
        sdk.Write("Initialize");
    }
    sdk.Write("AppActivated");
}
