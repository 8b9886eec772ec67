/*
 * Moves the avatar id of an accepted notification into the user data; with any other status
 * Process returns before touching that data.
 */
#include "client/net/packets/lobby/NotificationAvatarChangedProcessor.h"

#include "client/net/packets/ProcessorChecks.h"

void NotificationAvatarChangedProcessor::Process(NotificationAvatarChanged packet) {
    if (!ProcessorChecks::Accepts(packet.Status,
                                  {NotificationStatus::Ok, NotificationStatus::IncorrectInput}))
        return;
    ProcessorChecks::UserData(packet.PacketName).SetAvatarId(std::move(packet.AvatarId));
}
