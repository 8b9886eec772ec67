/*
 * Writes level and tutorial events to the event log under the service name "engine". Each call
 * builds a short-lived EventLog through Engine, so the calls share no object and need no set-up
 * first.
 */
#include "client/services/analytics/StandardEvents.h"

#include "client/services/analytics/EventLog.h"

namespace {

EventLog Engine() {
    return EventLog("engine");
}

}  // namespace

void StandardEvents::LevelStart(const std::string& name) {
    Engine().Write("LevelStart", {{"Name", name}});
}

void StandardEvents::LevelComplete(const std::string& name) {
    Engine().Write("LevelComplete", {{"Name", name}});
}

void StandardEvents::LevelSkip(const std::string& name) {
    Engine().Write("LevelSkip", {{"Name", name}});
}

void StandardEvents::TutorialStart() {
    Engine().Write("TutorialStart");
}

void StandardEvents::TutorialComplete() {
    Engine().Write("TutorialComplete");
}
