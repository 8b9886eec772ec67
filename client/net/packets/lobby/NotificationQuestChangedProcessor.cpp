/*
 * Regroups the flat packet into the two quests and stores each with its own setter.
 */
#include "client/net/packets/lobby/NotificationQuestChangedProcessor.h"

#include <chrono>

#include "client/net/packets/ProcessorChecks.h"

void NotificationQuestChangedProcessor::Process(NotificationQuestChanged packet) {
    if (!ProcessorChecks::Accepts(packet.Status, {NotificationStatus::Ok})) return;
    Udb& udb = ProcessorChecks::UserData(packet.PacketName);
    // The values are matched by position, so their order must fit StrikeQuest. A StrikeTime of 60
    // becomes the point one minute after UnixStart.
    udb.SetStrikeQuest(StrikeQuest{packet.CurrentStrike, packet.StrikeLength, packet.StrikeRarity,
                                   UnixStart + std::chrono::seconds(packet.StrikeTime)});
    udb.SetAdQuest(AdQuest{packet.AdReason, packet.AdRewardAmount,
                           UnixStart + std::chrono::seconds(packet.AdTime)});
}
