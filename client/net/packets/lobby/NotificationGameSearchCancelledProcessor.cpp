/*
 * Asks the app flow for a clean restart when the status is Ok; any other status leaves the flow
 * alone.
 */
#include "client/net/packets/lobby/NotificationGameSearchCancelledProcessor.h"

#include "client/net/IAppFlow.h"
#include "client/net/packets/ProcessorChecks.h"

void NotificationGameSearchCancelledProcessor::Process(NotificationGameSearchCancelled packet) {
    if (!ProcessorChecks::Accepts(packet.Status, {NotificationStatus::Ok})) return;
    IAppFlow::Current().RestartClean();
}
