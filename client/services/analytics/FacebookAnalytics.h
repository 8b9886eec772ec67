#pragma once

#include <string>

#include "client/context/ClientContext.h"
#include "client/services/analytics/IAnalytics.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// Tells the social network's SDK each time the app is activated: when this object is made and
// whenever the app comes back from the background. It reports no game events; it only keeps
// the client id. Lives on a persistent object of its own. On the desktop the SDK writes its
// activations to the event log.
class FacebookAnalytics final : public engine::Component, public IAnalytics {
public:
    static constexpr const char* ObjectName = "FacebookAnalytics";

    // Made on first use.
    static FacebookAnalytics& Instance();

    const std::string& ClientId() const { return _clientId; }
    void SetClientId(const std::string& value) override { _clientId = value; }
    void Init() override {}
    void SendTutorialEvent(int) override {}
    void SendGameStarted(const std::string&) override {}
    void SendGameCompleted(const std::string&, const std::string&) override {}
    void AdCompleted(const std::string&) override {}
    void AdFailed(const std::string&) override {}
    void AdClicked(const std::string&) override {}
    void SendLevelUp(int) override {}

    // For the host to call when the app goes to the background (true) and comes back (false).
    void OnApplicationPause(bool paused);

protected:
    void Awake() override { WakeSdk(); }

private:
    // Initialises the SDK the first time, then reports the activation.
    static void WakeSdk();

    // Whether the SDK was initialised in this client context.
    struct Initialized {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        bool done = false;
    };

    std::string _clientId;
};
