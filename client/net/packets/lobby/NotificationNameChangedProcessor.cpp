/*
 * Moves the name of an accepted notification into the user data; with any other status Process
 * returns before touching that data.
 */
#include "client/net/packets/lobby/NotificationNameChangedProcessor.h"

#include "client/net/packets/ProcessorChecks.h"

void NotificationNameChangedProcessor::Process(NotificationNameChanged packet) {
    if (!ProcessorChecks::Accepts(packet.Status,
                                  {NotificationStatus::Ok, NotificationStatus::IncorrectInput}))
        return;
    ProcessorChecks::UserData(packet.PacketName).SetDisplayName(std::move(packet.Name));
}
