#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/LayoutElement.h"

namespace engine {
class Node;
}

// Reserves room for the screen's cut-outs on one side of a layout: the layout element on its
// object takes the safe area's inset on that side, in canvas units, as its preferred height
// (top, bottom) or width (left, right).
class SafeAreaElement : public engine::Component {
public:
    enum class Side { Top = 0, Right = 1, Bottom = 2, Left = 3 };

    void SetSide(Side side) { _side = side; }

protected:
    void Awake() override;
    void Update() override;

private:
    float Inset() const;

    Side _side = Side::Top;
    engine::Handle<engine::LayoutElement> _layoutElement;
    // The object of the nearest canvas scaler above.
    engine::Handle<engine::Node> _canvasTransform;
    float _currentValue = 0;
};
