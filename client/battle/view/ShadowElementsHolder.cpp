#include "client/battle/view/ShadowElementsHolder.h"

bool ShadowElementsHolder::Selected() const {
    return false;
}
void ShadowElementsHolder::SetSelected(bool) {}
void ShadowElementsHolder::SetParts(engine::SpriteRenderer&, engine::SpriteRenderer&,
                                    engine::Node&) {}
