/*
 * Checks the text ToString gives for a NotificationStatus: the enumerator's own name where the
 * value has one, and otherwise the plain decimal number.
 */
#include "protocol/records/NotificationStatus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NotificationStatusTest, NameOrNumberForTheFatalErrorMessage) {
    // The last three rows cast integers that match no enumerator, one positive and two negative,
    // so the number must keep its sign: -2 gives "-2".
    const struct {
        NotificationStatus Status;
        const char* Text;
    } cases[] = {
        {NotificationStatus::Ok, "Ok"},
        {NotificationStatus::NotSupported, "NotSupported"},
        {NotificationStatus::IncorrectInput, "IncorrectInput"},
        {NotificationStatus::NotFound, "NotFound"},
        {NotificationStatus::InvalidState, "InvalidState"},
        {NotificationStatus::NotAcceptable, "NotAcceptable"},
        {NotificationStatus::Declined, "Declined"},
        {NotificationStatus::GameNotFound, "GameNotFound"},
        {NotificationStatus::UserNotFound, "UserNotFound"},
        {NotificationStatus::ConnectionError, "ConnectionError"},
        {static_cast<NotificationStatus>(8), "8"},
        {static_cast<NotificationStatus>(-2), "-2"},
        {static_cast<NotificationStatus>(-99), "-99"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.Status), c.Text);
    }
}

}  // namespace
