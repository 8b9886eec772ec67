/*
 * Carries the tutorial position as a single enum value, next to the status that tells whether it
 * counts.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "protocol/json/Field.h"
#include "protocol/model/OnboardingProgress.h"
#include "protocol/records/NotificationStatus.h"

// How far the user has come through the first-start tutorial.
struct NotificationOnboardingChanged {
    NotificationStatus Status = NotificationStatus::Ok;
    ::OnboardingProgress OnboardingProgress = ::OnboardingProgress::NewUser;

    static constexpr std::string_view PacketName = "NotificationOnboardingChanged";
    static constexpr auto Fields() {
        // Keep Status at index 0; with another field there the type no longer satisfies
        // INotificationPacket.
        return std::tuple{
            Field{"Status", &NotificationOnboardingChanged::Status},
            Field{"OnboardingProgress", &NotificationOnboardingChanged::OnboardingProgress}};
    }
};
