/*
 * Keeps the switch as an integer setting; a missing entry reads as off.
 */
#include "client/ui/OwnerMarks.h"

#include "engine/platform/Storage.h"

bool OwnerMarks::On() {
    return engine::Storage::Settings().GetInt(SettingKey, 0) != 0;
}

void OwnerMarks::SetOn(bool on) {
    engine::Storage::Settings().SetInt(SettingKey, on ? 1 : 0);
}
