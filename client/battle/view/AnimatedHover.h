#pragma once

#include "brask/animation/AnimatedSprite.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"

// A sprite animation that plays forwards while the pointer comes onto its object and back to
// its first frame when the pointer leaves.
class AnimatedHover : public brask::AnimatedSprite,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
public:
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    void PlayFromStart(PlayMode mode);
};
