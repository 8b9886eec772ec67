/*
 * Turns each analytics call into one named event with text parameters and hands it to _log, which
 * does the writing. Init checks the shape of the id and secret first and writes its own event only
 * when both pass. Nothing is queued, so the order in the log is the order of the calls.
 */
#include "client/services/analytics/DevtodevAnalytics.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/platform/Log.h"

namespace {

// The cast keeps a negative char from reaching isxdigit, whose argument must fit an unsigned char
// or be EOF.
bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The forms the service issues: an id like "3f2a9c1e-0b7d-4e55-8a61-2c9d0e4f7b13" and a secret
// of 32 letters and digits.
bool WellFormed(const std::string& appId, const std::string& appSecret) {
    constexpr std::string_view idForm = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    // The size test comes first because std::equal reads as many characters of idForm as appId
    // has.
    const bool idOk = appId.size() == idForm.size() &&
                      std::equal(appId.begin(), appId.end(), idForm.begin(), [](char c, char form) {
                          // A dash in the form demands a dash; an x accepts a hex digit of either
                          // case.
                          return form == '-' ? c == '-' : IsHex(c);
                      });
    const bool secretOk =
        appSecret.size() == 32 && std::all_of(appSecret.begin(), appSecret.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) != 0;
        });
    return idOk && secretOk;
}

}  // namespace

DevtodevAnalytics::DevtodevAnalytics(std::string appId, std::string appSecret, EventLog log)
    : _appId(std::move(appId)), _appSecret(std::move(appSecret)), _log(std::move(log)) {}

void DevtodevAnalytics::SetClientId(const std::string& value) {
    _log.Write("SetUserId", {{"Id", value}});
}

void DevtodevAnalytics::Init() {
    if (_initialized) return;
    // Set before the check, so a malformed pair is warned about once and later calls do nothing.
    _initialized = true;
    if (!WellFormed(_appId, _appSecret)) {
        engine::Log::Warning("Analytics not initialised: malformed application id or secret");
        return;
    }
    // Only the id is written; the secret stays out of the log.
    _log.Write("Initialize", {{"AppId", _appId}});
}

void DevtodevAnalytics::SendTutorialEvent(int phase) {
    _log.Write("TutorialStep", {{"Step", std::to_string(phase)}});
}

void DevtodevAnalytics::SendGameStarted(const std::string& id) {
    _log.Write("GameStarted", {{"Id", id}});
}

void DevtodevAnalytics::SendGameCompleted(const std::string& id, const std::string& reason) {
    _log.Write("GameEnded", {{"Id", id}, {"Reason", reason}});
}

void DevtodevAnalytics::AdCompleted(const std::string& type) {
    _log.Write("AdViewed", {{"Type", type}});
}

void DevtodevAnalytics::AdFailed(const std::string& type) {
    _log.Write("AdFailed", {{"Type", type}});
}

void DevtodevAnalytics::AdClicked(const std::string& type) {
    _log.Write("AdClicked", {{"Type", type}});
}

void DevtodevAnalytics::SendLevelUp(int level) {
    _log.Write("LevelUp", {{"Level", std::to_string(level)}});
}
