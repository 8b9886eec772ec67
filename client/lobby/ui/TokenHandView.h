#pragma once

#include <string>

#include "client/lobby/ui/DeckTokenView.h"
#include "client/ui/TokenView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/IPointerClickHandler.h"

// One slot of the active deck under the deck page's list: the token in it, drawn as in battle;
// while the hand shakes, a tap puts the token waiting for a slot here.
class TokenHandView final : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float ShakeDegrees = 5;
    static constexpr float ShakeSpeed = 20;

    // Scene setting.
    void SetTokenView(::TokenView& view) { _tokenView = &view; }

    // An unchanged id does nothing; the empty id, or one the design database or the collection
    // lacks, shows the slot empty.
    void SetTokenId(const std::string& id);
    const std::string& TokenId() const { return _id; }
    void BeginShake(const std::string& replacementTokenId, int index,
                    DeckTokenView::IShakeListener* listener);
    void EndShake();
    bool Shaking() const { return _shaking; }

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    engine::Handle<::TokenView> _tokenView;
    std::string _id;
    bool _shaking = false;
    std::string _replacementTokenId;
    DeckTokenView::IShakeListener* _shakeListener = nullptr;
    int _index = 0;
};
