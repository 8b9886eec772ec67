#pragma once

#include <array>
#include <memory>
#include <string>

#include "client/ui/LootSprite.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/ui/Button.h"

// Shows a button in the art drawn for each of its states: the pressed picture while it is
// held, the disabled one while it is not interactable, the normal one otherwise.
class ButtonArt : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
public:
    // Resource paths of the three pictures.
    struct Looks {
        std::string normal;
        std::string pressed;
        std::string disabled;
    };

    // Scene setting: the picture that changes, and its looks. The button is the one on this
    // object.
    void SetLooks(LootSprite& face, Looks looks);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override { Show(); }

private:
    void Show();

    engine::Handle<LootSprite> _face;
    engine::Handle<engine::Button> _button;
    Looks _looks;
    // The pressed and disabled pictures, loaded ahead and held.
    std::array<LootSprite::LootDataPointer, 2> _ahead;
    bool _pressed = false;
};
