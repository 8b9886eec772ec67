#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "protocol/json/Json.h"
#include "server/core/Notification.h"

// The notifications one player of a test has received and not yet looked at, in order.
class Inbox {
public:
    void Add(server::Notification notification) { _pending.push_back(std::move(notification)); }

    // Takes the first notification of type T, read as a T; the others stay.
    template <typename T>
    std::optional<T> Take() {
        const auto found = std::find_if(_pending.begin(), _pending.end(),
                                        [](const auto& n) { return n.Name == T::PacketName; });
        if (found == _pending.end()) return std::nullopt;
        T record;
        EXPECT_TRUE(Json<T>::Read(found->Body, record).Ok()) << found->Body;
        _pending.erase(found);
        return record;
    }

    // Takes every notification, giving their names.
    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        for (const auto& notification : _pending)
            names.push_back(notification.Name);
        _pending.clear();
        return names;
    }

private:
    std::deque<server::Notification> _pending;
};
