/*
 * Stores the chest slots and then the offset between the server's clock and the local one.
 */
#include "client/net/packets/lobby/NotificationChestsChangedProcessor.h"

#include <chrono>

#include "client/data/DataBase.h"
#include "client/net/packets/ProcessorChecks.h"

void NotificationChestsChangedProcessor::Process(NotificationChestsChanged packet) {
    if (!ProcessorChecks::Accepts(packet.Status, {NotificationStatus::Ok})) return;
    ProcessorChecks::UserData(packet.PacketName).SetChests(std::move(packet.Chests));
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Server seconds minus local seconds: 1000 against a local 990 gives 10, while a local clock
    // at 1005 gives -5.
    DataBase::SetTimeCorrection(packet.Time -
                                std::chrono::duration_cast<std::chrono::seconds>(now).count());
}
