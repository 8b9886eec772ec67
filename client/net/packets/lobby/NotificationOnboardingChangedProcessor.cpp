/*
 * Copies the tutorial progress into the user data when the status is Ok; otherwise the stored
 * progress stays unchanged.
 */
#include "client/net/packets/lobby/NotificationOnboardingChangedProcessor.h"

#include "client/net/packets/ProcessorChecks.h"

void NotificationOnboardingChangedProcessor::Process(NotificationOnboardingChanged packet) {
    if (!ProcessorChecks::Accepts(packet.Status, {NotificationStatus::Ok})) return;
    ProcessorChecks::UserData(packet.PacketName).SetOnboardingProgress(packet.OnboardingProgress);
}
