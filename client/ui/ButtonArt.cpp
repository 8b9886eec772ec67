/*
 * Chooses a button's picture from two facts: whether it is interactable and whether it is held.
 * Pointer events, Awake and the update each frame all end in Show, which works out the choice
 * afresh.
 */
#include "client/ui/ButtonArt.h"

#include <utility>

#include "client/assets/ResourcesCache.h"
#include "client/ui/SimpleLootDataLoader.h"

void ButtonArt::SetLooks(LootSprite& face, Looks looks) {
    _face = &face;
    _looks = std::move(looks);
    Show();
}

// The paths are read once here, so looks set later are shown but not loaded ahead.
void ButtonArt::Awake() {
    _button = GetComponent<engine::Button>();
    // Loaded ahead and held, so that the first press already shows its picture.
    const std::array<const std::string*, 2> ahead{&_looks.pressed, &_looks.disabled};
    for (size_t i = 0; i < ahead.size(); ++i) {
        // The handle lets a load that ends after the component is gone drop its data.
        ResourcesCache::Instance().ContinueWithResource<SimpleLootData>(
            *ahead[i],
            [self = engine::Handle<ButtonArt>(this), i](LootSprite::LootDataPointer data) {
                if (self) self->_ahead[i] = std::move(data);
            });
    }
    Show();
}

void ButtonArt::OnPointerDown(engine::PointerEventData&) {
    _pressed = true;
    Show();
}

void ButtonArt::OnPointerUp(engine::PointerEventData&) {
    _pressed = false;
    Show();
}

void ButtonArt::Show() {
    if (!_face) return;
    const bool interactable = !_button || _button->Interactable();
    // Disabled wins over pressed.
    _face->SetResourcePath(!interactable ? _looks.disabled
                           : _pressed    ? _looks.pressed
                                         : _looks.normal);
}
