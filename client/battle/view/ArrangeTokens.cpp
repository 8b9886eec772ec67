#include "client/battle/view/ArrangeTokens.h"

void ArrangeTokens::SetAnchors(engine::RectTransform&, engine::RectTransform&) {}
void ArrangeTokens::UpdateLine() {}
engine::Vector3 ArrangeTokens::GetPosition(float) const {
    return {};
}
