/*
 * Each enter or exit sets the direction, rewinds and plays, so a half-finished run is not resumed.
 */
#include "client/battle/view/AnimatedHover.h"

void AnimatedHover::PlayFromStart(PlayMode mode) {
    SetMode(mode);
    Rewind();
    Play();
}

void AnimatedHover::OnPointerEnter(engine::PointerEventData&) {
    PlayFromStart(PlayMode::Once);
}

void AnimatedHover::OnPointerExit(engine::PointerEventData&) {
    PlayFromStart(PlayMode::OnceReversed);
}
