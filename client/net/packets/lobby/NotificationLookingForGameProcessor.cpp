/*
 * Opens the matchmaking wait through the app flow with the estimate in seconds, provided that the
 * status is Ok.
 */
#include "client/net/packets/lobby/NotificationLookingForGameProcessor.h"

#include "client/net/IAppFlow.h"
#include "client/net/packets/ProcessorChecks.h"

void NotificationLookingForGameProcessor::Process(NotificationLookingForGame packet) {
    if (!ProcessorChecks::Accepts(packet.Status, {NotificationStatus::Ok})) return;
    IAppFlow::Current().ShowMatchmakingWait(packet.EstimatedSeconds);
}
