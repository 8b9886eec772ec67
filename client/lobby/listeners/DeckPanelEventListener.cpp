/*
 * Turns a click on a deck selector into a new active deck in the local user data, then sends the
 * server the whole layout read back from that data.
 */
#include "client/lobby/listeners/DeckPanelEventListener.h"

#include "client/data/DataBase.h"
#include "client/net/LPClient.h"
#include "protocol/model/C.h"
#include "protocol/packets/lobby/RequestChangeDeck.h"

void DeckPanelEventListener::Awake() {
    for (size_t i = 0; i < _deckSelectors.size(); ++i) {
        // A missing selector is skipped but keeps its index, so the others still stand for their
        // own decks.
        if (!_deckSelectors[i]) continue;
        const int deck = static_cast<int>(i);
        _clicks.push_back(
            _deckSelectors[i]->OnClick.Subscribe([this, deck] { OnDeckChange(deck); }));
    }
}

void DeckPanelEventListener::OnDeckChange(int deck) {
    Udb* udb = DataBase::Udb();
    if (!udb) return;
    udb->SetActiveDeck(deck);
    SendDeckChange();
}

void DeckPanelEventListener::SendDeckChange() {
    const Udb* udb = DataBase::Udb();
    if (!udb) return;
    RequestChangeDeck request;
    request.ActiveDeck = udb->ActiveDeck();
    for (const Udb::Deck& deck : udb->DeckTokenIds()) {
        // Short decks are padded with empty ids, so slot s of deck d lands at d * DeckSizeMax + s.
        for (size_t slot = 0; slot < C::DeckSizeMax; ++slot)
            request.DeckTokenIds.push_back(slot < deck.size() ? deck[slot] : std::string());
    }
    LPClient::SendPacket(request);
}
