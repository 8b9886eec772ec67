/*
 * Passes the chest's kind and rewards to the app flow, which shows the opening; no user data is
 * changed here.
 */
#include "client/net/packets/lobby/NotificationChestOpenedProcessor.h"

#include "client/net/IAppFlow.h"
#include "client/net/packets/ProcessorChecks.h"

void NotificationChestOpenedProcessor::Process(NotificationChestOpened packet) {
    if (!ProcessorChecks::Accepts(packet.Status, {NotificationStatus::Ok})) return;
    IAppFlow::Current().ShowChestOpening(packet.ChestType, std::move(packet.Reward));
}
