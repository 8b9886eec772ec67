#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

// Makes a button sink a little, in proportion to the screen's height, while the pointer
// holds it down, unless the button is not interactable.
class ButtonClick : public engine::Component,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    // The rectangle that moves; this object's own when none is set.
    void SetClickable(engine::RectTransform* clickable) { _clickable = clickable; }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    bool CanMove() const;
    void MoveTo(engine::Vector2 position);

    engine::Handle<engine::RectTransform> _clickable;
    engine::Vector2 _upPosition;
    engine::Vector2 _downPosition;
    engine::Handle<engine::Button> _button;
};
