/*
 * An Ok countdown replaces the one stored in the session context, then goes to the battle through
 * Apply.
 */
#include "client/net/packets/game/NotificationTimeoutCountdownProcessor.h"

#include "client/net/IAppFlow.h"
#include "client/net/packets/ProcessorChecks.h"

void NotificationTimeoutCountdownProcessor::Apply() {
    const std::optional<NotificationTimeoutCountdown>& last = ClientContext::Get<Last>().countdown;
    if (last)
        IAppFlow::Current().ApplyTurnTimer(last->PlayerId, last->SecondsRemaining,
                                           last->TotalSeconds, last->Panic);
}

void NotificationTimeoutCountdownProcessor::Process(NotificationTimeoutCountdown packet) {
    if (!ProcessorChecks::Accepts(packet.Status, {NotificationStatus::Ok})) return;
    // Stored first because Apply reads just the stored copy; the packet is moved from here.
    ClientContext::Get<Last>().countdown = std::move(packet);
    Apply();
}
