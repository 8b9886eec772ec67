#pragma once

#include <cstdint>

// Holds the game's data for every screen: for now the server clock's offset and the design
// constants the chest countdown needs.
class DataBase {
public:
    // Server clock minus device clock, in Unix seconds; 0 until the server tells.
    static int64_t TimeCorrection() { return _timeCorrection; }
    static void SetTimeCorrection(int64_t seconds) { _timeCorrection = seconds; }

    // Essence price per remaining minute of opening a chest at once.
    static float ChestUnlockEssencePerMinute() { return _chestUnlockEssencePerMinute; }
    static void SetChestUnlockEssencePerMinute(float essence) {
        _chestUnlockEssencePerMinute = essence;
    }

private:
    static inline int64_t _timeCorrection = 0;
    static inline float _chestUnlockEssencePerMinute = 0.0f;
};
