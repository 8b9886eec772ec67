#pragma once

#include <string>

// Where the game reports what happens to it: the player's client id, the tutorial phases,
// battles started and ended, rewarded advertisements and level-ups.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void SetClientId(const std::string& value) = 0;
    virtual void Init() = 0;
    virtual void SendTutorialEvent(int phase) = 0;
    virtual void SendGameStarted(const std::string& id) = 0;
    virtual void SendGameCompleted(const std::string& id, const std::string& reason) = 0;
    // `type` is the advertisement's placement name.
    virtual void AdCompleted(const std::string& type) = 0;
    virtual void AdFailed(const std::string& type) = 0;
    virtual void AdClicked(const std::string& type) = 0;
    virtual void SendLevelUp(int level) = 0;
};
