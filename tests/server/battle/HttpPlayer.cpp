/*
 * Passes each answer through the login, which may find a notification in it, and keeps that in the
 * inbox until a test asks for it.
 */
#include "tests/server/battle/HttpPlayer.h"

HttpPlayer::HttpPlayer(std::string baseUrl) : _login(std::move(baseUrl)) {}

void HttpPlayer::Take(const HttpBatch::Answer& answer) {
    EXPECT_EQ(answer.Status, 200) << answer.Body;
    if (auto notification = _login.Take(answer)) _inbox.Add(std::move(*notification));
}

std::vector<std::string> HttpPlayer::During(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    // The time is checked only between polls, so the last poll may run past `end`.
    while (std::chrono::steady_clock::now() < end)
        Take(HttpBatch::Post(_login.PacketUrl(), _login.PollHeaders(), ""));
    return _inbox.TakeNames();
}
