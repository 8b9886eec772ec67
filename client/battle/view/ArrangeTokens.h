#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/RectTransform.h"

// One hand's line: the world points between two anchors of the HUD where its tokens rest.
class ArrangeTokens final : public engine::Component {
public:
    void SetAnchors(engine::RectTransform& start, engine::RectTransform& end);
    // Re-reads the anchors' world positions.
    void UpdateLine();
    // The point at fraction t from the start anchor to the end anchor.
    engine::Vector3 GetPosition(float t) const;

private:
    engine::Handle<engine::RectTransform> _startRectTransform;
    engine::Handle<engine::RectTransform> _endRectTransform;
    engine::Vector3 _start;
    engine::Vector3 _end;
};
