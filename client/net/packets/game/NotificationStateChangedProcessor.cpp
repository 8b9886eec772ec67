/*
 * Appends each Ok packet's state and history to the end of the shared States list, so states keep
 * their order of arrival.
 */
#include "client/net/packets/game/NotificationStateChangedProcessor.h"

#include "client/data/DataBase.h"
#include "client/net/packets/ProcessorChecks.h"
#include "protocol/model/StateWithHistory.h"

void NotificationStateChangedProcessor::Process(NotificationStateChanged packet) {
    if (!ProcessorChecks::Accepts(packet.Status, {NotificationStatus::Ok})) return;
    DataBase::Gdb().States.push_back(
        StateWithHistory{std::move(packet.State), std::move(packet.TurnHistory)});
}
