#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

// The tokens handed out by sign-in and registration, each good for one login until it
// expires. Held in memory only, so a restart signs everybody out. Thread-safe.
class TokenStore {
public:
    explicit TokenStore(std::chrono::milliseconds lifetime);

    std::string Issue(const std::string& login);
    // True while the token is unexpired and was issued to `login`.
    bool Check(std::string_view token, std::string_view login);
    // Signs the login out: every token issued to it stops working.
    void Revoke(std::string_view login);

private:
    using Clock = std::chrono::steady_clock;
    struct Entry {
        std::string Login;
        Clock::time_point Expiry;
    };

    std::chrono::milliseconds _lifetime;
    std::mutex _mutex;
    std::unordered_map<std::string, Entry> _tokens;
    // Every token has the same lifetime, so the oldest expires first. A revoked one is gone
    // from _tokens already.
    std::deque<std::string> _oldestFirst;
};

}  // namespace server
