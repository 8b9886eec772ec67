/*
 * Cuts the flat id list into decks and stores them beside the active deck, for IncorrectInput just
 * as for Ok.
 */
#include "client/net/packets/lobby/NotificationDeckChangedProcessor.h"

#include <algorithm>
#include <array>

#include "client/net/packets/ProcessorChecks.h"
#include "protocol/model/C.h"

void NotificationDeckChangedProcessor::Process(NotificationDeckChanged packet) {
    if (!ProcessorChecks::Accepts(packet.Status,
                                  {NotificationStatus::Ok, NotificationStatus::IncorrectInput}))
        return;
    Udb& udb = ProcessorChecks::UserData(packet.PacketName);
    udb.SetActiveDeck(packet.ActiveDeck);
    std::array<Udb::Deck, C::DecksCount> decks;
    const auto& ids = packet.DeckTokenIds;
    for (size_t i = 0; i < decks.size(); ++i) {
        // Both ends are clamped to the list: 8 ids at six per deck give 0 to 6, 6 to 8 and 8 to 8.
        const size_t first = std::min(i * C::DeckSizeMax, ids.size());
        const size_t last = std::min(first + C::DeckSizeMax, ids.size());
        decks[i].assign(ids.begin() + first, ids.begin() + last);
    }
    udb.SetDeckTokenIds(std::move(decks));
}
