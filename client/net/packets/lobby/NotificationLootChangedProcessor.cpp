/*
 * Moves both lists into the user data after a single status check, so a refused notification
 * changes neither tokens nor avatars.
 */
#include "client/net/packets/lobby/NotificationLootChangedProcessor.h"

#include "client/net/packets/ProcessorChecks.h"

void NotificationLootChangedProcessor::Process(NotificationLootChanged packet) {
    if (!ProcessorChecks::Accepts(packet.Status, {NotificationStatus::Ok})) return;
    Udb& udb = ProcessorChecks::UserData(packet.PacketName);
    udb.SetOwnedTokens(std::move(packet.OwnedTokens));
    udb.SetOwnedAvatars(std::move(packet.OwnedAvatars));
}
