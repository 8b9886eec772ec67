/*
 * Draws one deck slot and lets a tap replace its token. SetTokenId looks the id up in the design
 * database and in the player's collection and shows the token at its owned level. BeginShake
 * stores the replacement, the slot index and the listener; until EndShake, Update rocks the node
 * and OnPointerClick uses what was stored.
 */
#include "client/lobby/ui/TokenHandView.h"

#include <algorithm>
#include <cmath>

#include "client/data/DataBase.h"
#include "client/lobby/listeners/DeckPanelEventListener.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "protocol/model/C.h"

void TokenHandView::SetTokenId(const std::string& id) {
    if (id == _id) return;
    _id = id;
    if (!_tokenView) return;
    const LdbToken* token = id.empty() ? nullptr : DataBase::Ldb().FindToken(id);
    const UserToken* owned = nullptr;
    if (token && DataBase::Udb()) {
        const auto& tokens = DataBase::Udb()->OwnedTokens();
        const auto found = std::find_if(tokens.begin(), tokens.end(),
                                        [&](const UserToken& t) { return t.TokenId == id; });
        if (found != tokens.end()) owned = &*found;
    }
    if (!id.empty() && (!token || !owned)) {
        engine::Log::Warning("The deck names a token " + id +
                             (token ? " the collection lacks" : " the design database lacks") +
                             "; its slot shows empty");
    }
    _tokenView->GetNode().SetActive(token && owned);
    if (!token || !owned) return;
    // Level 3 is passed as 2; the clamp keeps a level of 0 from going negative and wrapping in the
    // cast to size_t.
    _tokenView->SetupFromLdbToken(*token, static_cast<size_t>(std::max(0, owned->Level - 1)));
}

void TokenHandView::BeginShake(const std::string& replacementTokenId, int index,
                               DeckTokenView::IShakeListener* listener) {
    _shaking = true;
    _replacementTokenId = replacementTokenId;
    _index = index;
    _shakeListener = listener;
}

void TokenHandView::EndShake() {
    _shaking = false;
    // Update may have stopped at any angle, so the node is set upright again.
    GetNode().GetTransform().SetLocalRotation(engine::Quaternion::Identity());
}

void TokenHandView::Update() {
    if (!_shaking) return;
    const float t = static_cast<float>(engine::Time::TimeSinceStart());
    // Swings between -5 and 5 degrees, about three times a second (20 / 2π).
    GetNode().GetTransform().SetLocalRotation(
        engine::Quaternion::FromZ(ShakeDegrees * std::sin(ShakeSpeed * t)));
}

void TokenHandView::OnPointerClick(engine::PointerEventData&) {
    if (!_shaking) return;
    if (Udb* udb = DataBase::Udb()) {
        udb->WriteDeckSlotLocally(static_cast<size_t>(udb->ActiveDeck()),
                                  static_cast<size_t>(_index), _replacementTokenId);
        DeckPanelEventListener::SendDeckChange();
    }
    DeckTokenView::HideSelection();
    // This tap leaves _shaking set; EndShake is what clears it.
    if (_shakeListener) _shakeListener->StopShaking();
}
