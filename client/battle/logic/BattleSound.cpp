/*
 * Starts a battle sound and tells listeners at once, without waiting out the delay.
 */
#include "client/battle/logic/BattleSound.h"

#include "client/sound/SoundController.h"

void BattleSound::Play(SoundKey key, float delay) {
    SoundController::Instance().Play(key, delay);
    Played().Invoke(key);
}
