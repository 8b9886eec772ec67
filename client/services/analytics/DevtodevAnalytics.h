#pragma once

#include <string>

#include "client/services/analytics/EventLog.h"
#include "client/services/analytics/IAnalytics.h"

// Reports the game's events to the event-analytics service under the application id and secret
// it issued: the user id, tutorial steps, level-ups and the game's own events with their
// parameters. On the desktop the service is the event log.
class DevtodevAnalytics final : public IAnalytics {
public:
    DevtodevAnalytics(std::string appId, std::string appSecret,
                      EventLog log = EventLog("analytics"));

    void SetClientId(const std::string& value) override;
    // Initialises the service on the first call only.
    void Init() override;
    void SendTutorialEvent(int phase) override;
    void SendGameStarted(const std::string& id) override;
    void SendGameCompleted(const std::string& id, const std::string& reason) override;
    void AdCompleted(const std::string& type) override;
    void AdFailed(const std::string& type) override;
    void AdClicked(const std::string& type) override;
    void SendLevelUp(int level) override;

private:
    std::string _appId;
    std::string _appSecret;
    bool _initialized = false;
    EventLog _log;
};
