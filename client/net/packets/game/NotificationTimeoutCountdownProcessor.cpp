/*
 * Stores each accepted countdown before applying it, so Apply works from the newest one whoever
 * calls it.
 */
#include "client/net/packets/game/NotificationTimeoutCountdownProcessor.h"

#include "client/net/IAppFlow.h"
#include "client/net/packets/ProcessorChecks.h"

void NotificationTimeoutCountdownProcessor::Apply() {
    // Does nothing until a first countdown has been accepted.
    if (_last)
        IAppFlow::Current().ApplyTurnTimer(_last->PlayerId, _last->SecondsRemaining,
                                           _last->TotalSeconds, _last->Panic);
}

void NotificationTimeoutCountdownProcessor::Process(NotificationTimeoutCountdown packet) {
    if (!ProcessorChecks::Accepts(packet.Status, {NotificationStatus::Ok})) return;
    // Rejected packets never get here, so the previous countdown stays.
    _last = std::move(packet);
    Apply();
}
