/*
 * Plays the turn banner as one coroutine: the backdrop opens, the text fades in, both hold, then
 * the text and the backdrop leave. That takes 0.3 + 0.3 + 0.3 + 0.15 + 0.15 = 1.2 seconds. Calls
 * may overlap; _banners tells a running banner that a newer one has started, and the shared text
 * and image then belong to the newer one.
 */
#include "client/battle/view/TurnUI.h"

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/assets/SoundKey.h"
#include "client/battle/view/UIHolder.h"
#include "client/data/DataBase.h"
#include "client/sound/SoundController.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"

void TurnUI::SetParts(Localized& text, engine::Image& image) {
    _text = &text;
    _image = &image;
    _imageRectTransform = image.GetComponent<engine::RectTransform>();
    // The starting scale and the zero alpha below match the first step of Show, so the banner is
    // invisible until then and opens without a jump.
    if (_imageRectTransform)
        _imageRectTransform->GetTransform().SetLocalScale(engine::Vector3(0, 1.4f, 1));
    _backdropColor = image.Color();
    _backdropColor.a = 0;
    image.SetColor(_backdropColor);
    // The picture whitens its image when it arrives: the banner's colour goes back on it.
    if (auto* picture = image.GetComponent<LootSprite>())
        _backdropLoaded = picture->DataLoaded.Subscribe([this](LootSprite::LootDataPointer) {
            if (_image) _image->SetColor(_backdropColor);
        });
    if (engine::Text* label = text.Text()) {
        engine::Color c = label->Color();
        c.a = 0;
        label->SetColor(c);
    }
}

engine::Routine TurnUI::Show(std::string playerId, bool turnSkip) {
    const bool local = DataBase::Udb() && DataBase::Udb()->PlayerId == playerId;
    // A skipped turn takes precedence over whose turn it is, in colour, sound and text alike.
    engine::Color backdrop = turnSkip ? _skipTurnColor
                             : local  ? UIHolder::ColorPrimary.ToColor()
                                      : UIHolder::ColorAlternative.ToColor();
    SoundController::Instance().Play(turnSkip ? SoundKey::MissTurn : SoundKey::TurnChanged, 0);
    if (_text) _text->SetKey(turnSkip ? "Turn_Skip" : local ? "Your_Turn" : "Enemy_Turn");
    // A newer banner takes over: this one stops where it is.
    const int banner = ++_banners;
    const engine::Handle<TurnUI> self = this;
    // The two setters below use self unchecked, so each step has to call this first; it also
    // covers the component being destroyed during an await.
    auto current = [self, banner] { return self && self->_banners == banner; };
    auto setBackdrop = [self, backdrop](float scaleX, float scaleY, float alpha) {
        if (self->_imageRectTransform)
            self->_imageRectTransform->GetTransform().SetLocalScale(
                engine::Vector3(scaleX, scaleY, 1));
        self->_backdropColor = backdrop;
        self->_backdropColor.a = alpha;
        if (self->_image) self->_image->SetColor(self->_backdropColor);
    };
    auto setTextAlpha = [self](float alpha) {
        engine::Text* label = self->_text ? self->_text->Text() : nullptr;
        if (!label) return;
        // The colour is read afresh each time so that only its alpha changes.
        engine::Color c = label->Color();
        c.a = alpha;
        label->SetColor(c);
    };
    // The steps may capture by reference because the locals live in the coroutine's frame, which
    // outlasts each awaited tween.
    co_await brask::Tweener(
        Duration,
        [&](float p) {
            if (!current()) return false;
            // The height settles as the width opens: 1.4 at the start, 1.2 halfway, 1 at the end.
            setBackdrop(p, 1.4f - 0.4f * p, p);
            return true;
        },
        brask::Easing::QuadEaseOut);
    co_await brask::Tweener(
        Duration,
        [&](float p) {
            if (!current()) return false;
            setTextAlpha(p);
            return true;
        },
        brask::Easing::QuadEaseOut);
    // A replaced banner leaves here instead of sitting through the hold.
    if (!current()) co_return;
    co_await engine::Seconds(Duration);
    co_await brask::Tweener(
        Duration / 2,
        [&](float p) {
            if (!current()) return false;
            setTextAlpha(1 - p);
            return true;
        },
        brask::Easing::QuadEaseIn);
    co_await brask::Tweener(
        Duration / 2,
        [&](float p) {
            if (!current()) return false;
            // The opening run backwards: halfway the scale is (0.5, 1.2) with alpha 0.5.
            setBackdrop(1 - p, 1 + 0.4f * p, 1 - p);
            return true;
        },
        brask::Easing::QuadEaseIn);
}
