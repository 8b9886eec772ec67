/*
 * Stores the three values and then passes the fame on to the app flow.
 */
#include "client/net/packets/lobby/NotificationUserValuesChangeProcessor.h"

#include "client/net/IAppFlow.h"
#include "client/net/packets/ProcessorChecks.h"

void NotificationUserValuesChangeProcessor::Process(NotificationUserValuesChanged packet) {
    if (!ProcessorChecks::Accepts(packet.Status, {NotificationStatus::Ok})) return;
    Udb& udb = ProcessorChecks::UserData(packet.PacketName);
    udb.SetCoins(packet.Coins);
    udb.SetEssence(packet.Essence);
    udb.SetFame(packet.Fame);
    // Runs after the setters, so the new values have already been handed over.
    IAppFlow::Current().LevelUp(packet.Fame);
}
