/*
 * Compares the rectangle with the layout element's preferred size every frame, each axis on its
 * own, and resizes only on a difference, so an unchanged size is not set again.
 */
#include "client/ui/SelfLayout.h"

void SelfLayout::Awake() {
    // Both are looked up once; Update does nothing while either is missing.
    _layoutElement = GetComponent<engine::LayoutElement>();
    _rectTransform = GetComponent<engine::RectTransform>();
}

void SelfLayout::Update() {
    if (!_layoutElement || !_rectTransform) return;
    using Axis = engine::RectTransform::Axis;
    // A size of 0 or below is not set.
    const float width = _layoutElement->PreferredWidth();
    if (width > 0 && width != _rectTransform->Width()) {
        _rectTransform->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    }
    const float height = _layoutElement->PreferredHeight();
    if (height > 0 && height != _rectTransform->Height()) {
        _rectTransform->SetSizeWithCurrentAnchors(Axis::Vertical, height);
    }
}
