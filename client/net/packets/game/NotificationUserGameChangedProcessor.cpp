/*
 * Stores the packet's game id in the user data; NotFound passes too, so that an empty id can clear
 * the current battle.
 */
#include "client/net/packets/game/NotificationUserGameChangedProcessor.h"

#include "client/net/packets/ProcessorChecks.h"

void NotificationUserGameChangedProcessor::Process(NotificationUserGameChanged packet) {
    if (!ProcessorChecks::Accepts(packet.Status,
                                  {NotificationStatus::Ok, NotificationStatus::NotFound}))
        return;
    ProcessorChecks::UserData(packet.PacketName).SetGameId(std::move(packet.GameId));
}
