/*
 * Fills the badge from one scoring event, skipping empty handles; a negative delta shows its minus
 * sign, while a positive one gets no plus.
 */
#include "client/battle/view/ScoreEffect.h"

#include <string>

void ScoreEffect::Initialze(int32_t delta, const std::string& avatarId, engine::Color playerColor) {
    if (_parts.scoreDelta) _parts.scoreDelta->SetText(std::to_string(delta));
    if (_parts.avatar) _parts.avatar->SetResourcePath(avatarId);
    for (const auto& sprite : _parts.colorable) {
        if (sprite) sprite->SetColor(playerColor);
    }
}
