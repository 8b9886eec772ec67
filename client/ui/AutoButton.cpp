/*
 * Gives a button its pressed and disabled looks by changing an image's colour and scale, or a
 * canvas group's alpha and scale when there is no image. Awake records the original look and
 * derives the pressed one from it. The pointer handlers switch between the two, while Update
 * follows the button's interactable flag and restyles on a change.
 */
#include "client/ui/AutoButton.h"

#include <cstdint>

#include "client/sound/SoundController.h"
#include "engine/core/Node.h"
#include "engine/core/math/Color32.h"

namespace {

constexpr float PressedScale = 0.92f;
constexpr float DisabledAlpha = 0.5f;

// Each 8-bit channel a quarter of the way towards opaque black.
engine::Color Darker(engine::Color color) {
    const engine::Color32 c(color);
    const auto towards = [](uint8_t from, uint8_t to) {
        // A red of 200 becomes 150; an alpha of 100 rises to 138.75 and is cut to 138.
        return static_cast<uint8_t>(from + (to - from) * 0.25f);
    };
    return engine::Color32(towards(c.r, 0), towards(c.g, 0), towards(c.b, 0), towards(c.a, 255))
        .ToColor();
}

}  // namespace

void AutoButton::Awake() {
    if (!_image) _image = GetComponent<engine::Image>();
    if (!_button) _button = GetComponent<engine::Button>();
    // Decided once: if the image goes away later, Scaled returns null instead of turning to a
    // canvas group that was not looked up.
    _useImage = static_cast<bool>(_image);
    if (_useImage) {
        _originalScale = _image->GetTransform().LocalScale();
        _originalColor = _image->Color();
        _pressedColor = Darker(_originalColor);
    } else {
        _canvasGroup = GetComponent<engine::CanvasGroup>();
        if (_canvasGroup) _originalScale = _canvasGroup->GetTransform().LocalScale();
    }
    _pressedScale = _originalScale * PressedScale;
}

engine::Node* AutoButton::Scaled() const {
    if (_useImage) return _image ? &_image->GetNode() : nullptr;
    return _canvasGroup ? &_canvasGroup->GetNode() : nullptr;
}

void AutoButton::OnPointerDown(engine::PointerEventData&) {
    if (!_interactable) return;
    SoundController::Instance().Play(SoundKey::ButtonClick, 0);
    if (_useImage && _image) _image->SetColor(_pressedColor);
    if (engine::Node* scaled = Scaled()) scaled->GetTransform().SetLocalScale(_pressedScale);
}

void AutoButton::OnPointerUp(engine::PointerEventData&) {
    if (!_interactable) return;
    if (_useImage && _image) _image->SetColor(_originalColor);
    if (engine::Node* scaled = Scaled()) scaled->GetTransform().SetLocalScale(_originalScale);
}

void AutoButton::Update() {
    // Acting only on a change keeps this per-frame call from overwriting the pressed colour. With
    // _ignoreDisabledState set, _interactable stays true, so presses keep their feedback.
    if (_ignoreDisabledState || !_button || _button->Interactable() == _interactable) return;
    _interactable = _button->Interactable();
    ShowInteractable();
}

void AutoButton::ShowInteractable() {
    if (_useImage) {
        if (!_image) return;
        engine::Color dimmed = _pressedColor;
        // Replaces the image's own alpha instead of multiplying it.
        dimmed.a = DisabledAlpha;
        _image->SetColor(_interactable ? _originalColor : dimmed);
    } else if (_canvasGroup) {
        _canvasGroup->SetAlpha(_interactable ? 1 : DisabledAlpha);
    }
}
