/*
 * Keeps a hand's line as two cached world points, so GetPosition follows moved anchors only after
 * UpdateLine has run again; an anchor that is not set leaves its cached point unchanged.
 */
#include "client/battle/view/ArrangeTokens.h"

namespace {

engine::Vector3 Centre(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void ArrangeTokens::SetAnchors(engine::RectTransform& start, engine::RectTransform& end) {
    _startRectTransform = &start;
    _endRectTransform = &end;
}

void ArrangeTokens::UpdateLine() {
    if (_startRectTransform) _start = Centre(*_startRectTransform);
    if (_endRectTransform) _end = Centre(*_endRectTransform);
}

engine::Vector3 ArrangeTokens::GetPosition(float t) const {
    return engine::Vector3::Lerp(_start, _end, t);
}
