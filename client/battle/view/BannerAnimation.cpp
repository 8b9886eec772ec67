/*
 * Slides a banner between two anchored positions taken from the scene. Show and Hide run the slide
 * on this component and stop the one before, while ShowRoutine and HideRoutine hand it to the
 * caller to run.
 */
#include "client/battle/view/BannerAnimation.h"

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"

void BannerAnimation::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
    if (!_rectTransform) return;
    _hidePosition = _rectTransform->AnchoredPosition();
    // The banner is laid out hidden; showing it moves only y, to 0.
    _showPosition = {_hidePosition.x, 0};
}

void BannerAnimation::Show() {
    StopRoutine(_slide);
    _slide = StartRoutine(ShowRoutine(false));
}

void BannerAnimation::Hide() {
    StopRoutine(_slide);
    _slide = StartRoutine(HideRoutine());
}

namespace {

engine::Routine Slide(engine::Handle<engine::RectTransform> rect, engine::Vector2 from,
                      engine::Vector2 to) {
    co_await brask::Tweener(
        BannerAnimation::Duration,
        [rect, from, to](float p) {
            if (rect) rect->SetAnchoredPosition(from + (to - from) * p);
        },
        brask::Easing::CubicEaseIn);
}

// Gives callers a routine to wait on even when there is nothing to slide.
engine::Routine Done() {
    co_return;
}

}  // namespace

engine::Routine BannerAnimation::ShowRoutine(bool inEndGameScreen) {
    if (!_rectTransform) return Done();
    if (!inEndGameScreen && _rectTransform->AnchoredPosition() == _showPosition) return Done();
    // The slide starts from the full hidden position, wherever the banner is at that moment.
    return Slide(_rectTransform, _hidePosition, _showPosition);
}

engine::Routine BannerAnimation::HideRoutine() {
    if (!_rectTransform || _rectTransform->AnchoredPosition() == _hidePosition) return Done();
    return Slide(_rectTransform, _showPosition, _hidePosition);
}
