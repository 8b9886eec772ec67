/*
 * Expects status 200 from each answer and keeps any notification it carries for a later Next.
 */
#include "tests/server/battle/HttpPlayer.h"

HttpPlayer::HttpPlayer(std::string baseUrl) : _login(std::move(baseUrl)) {}

void HttpPlayer::Take(const HttpBatch::Answer& answer) {
    EXPECT_EQ(answer.Status, 200) << answer.Body;
    if (auto notification = _login.Take(answer)) _inbox.Add(std::move(*notification));
}
