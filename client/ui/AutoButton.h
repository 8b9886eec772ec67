#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// The press feedback every button shares: a click sound, a darker colour and a slight shrink
// while held; and a dimmed look while the button is not interactable.
class AutoButton : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    // Scene settings, read when the component wakes: the image and button default to the
    // ones on this object.
    void SetImage(engine::Image* image) { _image = image; }
    void SetButton(engine::Button* button) { _button = button; }
    // Keeps the press feedback on a button that is not interactable.
    void SetIgnoreDisabledState(bool ignore) { _ignoreDisabledState = ignore; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // The object that shrinks: the image's, or the group's.
    engine::Node* Scaled() const;
    void ShowInteractable();

    engine::Handle<engine::Image> _image;
    engine::Handle<engine::Button> _button;
    bool _ignoreDisabledState = false;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Vector3 _originalScale = engine::Vector3::One();
    engine::Color _originalColor;
    engine::Vector3 _pressedScale = engine::Vector3::One();
    engine::Color _pressedColor;
    bool _interactable = true;
    bool _useImage = false;
};
