#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

// Makes its object's rectangle take the preferred size of its own layout element, on each
// axis where one is set.
class SelfLayout : public engine::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::LayoutElement> _layoutElement;
    engine::Handle<engine::RectTransform> _rectTransform;
};
