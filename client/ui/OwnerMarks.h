#pragma once

#include <string_view>

// The colour-blind option: a shape on every owned tile and player panel (a ring for the local
// player, a diamond for the opponent), so that owners differ without colour. Off by default.
class OwnerMarks {
public:
    static constexpr std::string_view SettingKey = "Settings:OwnerMarks";

    static bool On();
    static void SetOn(bool on);
};
