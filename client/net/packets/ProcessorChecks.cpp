/*
 * Lets a processor stop early, either quietly with false after an unaccepted status or with an
 * exception when user data is absent.
 */
#include "client/net/packets/ProcessorChecks.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "client/data/DataBase.h"
#include "client/net/IAppFlow.h"

bool ProcessorChecks::Accepts(NotificationStatus status,
                              std::initializer_list<NotificationStatus> accepted) {
    // An accepted status returns before the app flow is touched.
    if (std::ranges::find(accepted, status) != accepted.end()) return true;
    IAppFlow::Current().ShowFatalError(status);
    return false;
}

Udb& ProcessorChecks::UserData(std::string_view packetName) {
    if (::Udb* udb = DataBase::Udb()) return *udb;
    throw std::runtime_error(std::string(packetName) + " arrived while there is no user data");
}
