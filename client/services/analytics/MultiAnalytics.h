/*
 * Lets a caller that knows only IAnalytics report to several services at once, sharing ownership
 * of each.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/services/analytics/IAnalytics.h"

// Reports every event to each of its analytics services in turn, in the order they were given.
class MultiAnalytics final : public IAnalytics {
public:
    // The default empty list makes an object that accepts the calls and reports nothing.
    explicit MultiAnalytics(std::vector<std::shared_ptr<IAnalytics>> analytics = {});

    const std::vector<std::shared_ptr<IAnalytics>>& Members() const { return _analytics; }

    void SetClientId(const std::string& value) override;
    void Init() override;
    void SendTutorialEvent(int phase) override;
    void SendGameStarted(const std::string& id) override;
    void SendGameCompleted(const std::string& id, const std::string& reason) override;
    void AdCompleted(const std::string& type) override;
    void AdFailed(const std::string& type) override;
    void AdClicked(const std::string& type) override;
    void SendLevelUp(int level) override;

private:
    // Defined in the .cpp file, which is enough because only the methods there call it.
    template <typename... Params, typename... Args>
    void ForEach(void (IAnalytics::*operation)(Params...), const Args&... args);

    // Const, so the services and their order are fixed at construction.
    const std::vector<std::shared_ptr<IAnalytics>> _analytics;
};
