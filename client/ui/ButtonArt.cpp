#include "client/ui/ButtonArt.h"

#include <utility>

#include "client/assets/ResourcesCache.h"
#include "client/ui/SimpleLootDataLoader.h"

void ButtonArt::SetLooks(LootSprite& face, Looks looks) {
    _face = &face;
    _looks = std::move(looks);
    Show();
}

void ButtonArt::Awake() {
    _button = GetComponent<engine::Button>();
    // Loaded ahead, so that the first press already shows its picture.
    for (const std::string* path : {&_looks.pressed, &_looks.disabled}) {
        ResourcesCache::Instance().ContinueWithResource<SimpleLootData>(
            *path, [](std::shared_ptr<const SimpleLootData>) {});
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
    _face->SetResourcePath(!interactable ? _looks.disabled
                           : _pressed    ? _looks.pressed
                                         : _looks.normal);
}
