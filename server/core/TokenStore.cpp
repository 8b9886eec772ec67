/*
 * Issues sign-in tokens and checks them against their login and expiry. Issue also clears out old
 * tokens, so no timer is needed, while Check tests the expiry itself and refuses an expired token
 * that is still stored.
 */
#include "server/core/TokenStore.h"

#include "server/core/SecureRandom.h"

namespace server {

TokenStore::TokenStore(std::chrono::milliseconds lifetime) : _lifetime(lifetime) {}

std::string TokenStore::Issue(const std::string& login) {
    std::string token = SecureRandom::Hex(16);
    const Clock::time_point now = Clock::now();
    std::lock_guard lock(_mutex);
    // Drops tokens from the front that are expired or already revoked, and stops at the first live
    // one, since those behind it were issued later.
    while (!_oldestFirst.empty()) {
        const auto oldest = _tokens.find(_oldestFirst.front());
        if (oldest != _tokens.end() && now < oldest->second.Expiry) break;
        if (oldest != _tokens.end()) _tokens.erase(oldest);
        _oldestFirst.pop_front();
    }
    _tokens.emplace(token, Entry{login, now + _lifetime});
    _oldestFirst.push_back(token);
    return token;
}

bool TokenStore::Check(std::string_view token, std::string_view login) {
    std::lock_guard lock(_mutex);
    const auto found = _tokens.find(std::string(token));
    return found != _tokens.end() && found->second.Login == login &&
           Clock::now() < found->second.Expiry;
}

void TokenStore::Revoke(std::string_view login) {
    std::lock_guard lock(_mutex);
    // The revoked tokens' entries in _oldestFirst stay until Issue reaches them at the front.
    std::erase_if(_tokens, [login](const auto& entry) { return entry.second.Login == login; });
}

}  // namespace server
