/*
 * Passes each call on to the services in _analytics through ForEach, which takes the interface
 * method as a pointer to member. With an empty list the calls do nothing.
 */
#include "client/services/analytics/MultiAnalytics.h"

#include <utility>

MultiAnalytics::MultiAnalytics(std::vector<std::shared_ptr<IAnalytics>> analytics)
    : _analytics(std::move(analytics)) {}

// Params come from the method and Args from the values. They are deduced apart because a const
// std::string& parameter and a std::string argument would not match as one pack.
template <typename... Params, typename... Args>
void MultiAnalytics::ForEach(void (IAnalytics::*operation)(Params...), const Args&... args) {
    // Each entry is dereferenced, so the list must hold no null pointers.
    for (const auto& analytics : _analytics)
        (*analytics.*operation)(args...);
}

void MultiAnalytics::SetClientId(const std::string& value) {
    ForEach(&IAnalytics::SetClientId, value);
}

void MultiAnalytics::Init() {
    ForEach(&IAnalytics::Init);
}

void MultiAnalytics::SendTutorialEvent(int phase) {
    ForEach(&IAnalytics::SendTutorialEvent, phase);
}

void MultiAnalytics::SendGameStarted(const std::string& id) {
    ForEach(&IAnalytics::SendGameStarted, id);
}

void MultiAnalytics::SendGameCompleted(const std::string& id, const std::string& reason) {
    ForEach(&IAnalytics::SendGameCompleted, id, reason);
}

void MultiAnalytics::AdCompleted(const std::string& type) {
    ForEach(&IAnalytics::AdCompleted, type);
}

void MultiAnalytics::AdFailed(const std::string& type) {
    ForEach(&IAnalytics::AdFailed, type);
}

void MultiAnalytics::AdClicked(const std::string& type) {
    ForEach(&IAnalytics::AdClicked, type);
}

void MultiAnalytics::SendLevelUp(int level) {
    ForEach(&IAnalytics::SendLevelUp, level);
}
