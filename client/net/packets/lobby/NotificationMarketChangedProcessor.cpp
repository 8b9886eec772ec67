/*
 * Moves the offered products into the user data when the status is Ok; otherwise the stored offers
 * stay as they are.
 */
#include "client/net/packets/lobby/NotificationMarketChangedProcessor.h"

#include "client/net/packets/ProcessorChecks.h"

void NotificationMarketChangedProcessor::Process(NotificationMarketChanged packet) {
    if (!ProcessorChecks::Accepts(packet.Status, {NotificationStatus::Ok})) return;
    ProcessorChecks::UserData(packet.PacketName).SetSpecialProducts(std::move(packet.Products));
}
