/*
 * Run is a routine that redraws a label through Clock about once a second until the given time has
 * come.
 */
#include "client/lobby/ui/QuestCountdown.h"

#include "client/net/LPClient.h"
#include "protocol/packets/lobby/RequestUserStatus.h"

Locale::Parameters QuestCountdown::Clock(std::chrono::system_clock::duration left) {
    const auto seconds =
        std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(left).count());
    // Whole days drop out: 90061 seconds left give 1, 1 and 1.
    return {seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

engine::Routine QuestCountdown::Run(engine::Handle<Localized> text,
                                    std::chrono::system_clock::time_point until) {
    while (true) {
        const auto left = until - std::chrono::system_clock::now();
        if (text) text->SetParameters(Clock(left));
        co_await engine::Seconds(1);
        // Tests the value just shown, so the zeros stay up for a second before the request goes
        // out.
        if (left <= std::chrono::system_clock::duration::zero()) {
            LPClient::SendPacket(RequestUserStatus{});
            co_return;
        }
    }
}
