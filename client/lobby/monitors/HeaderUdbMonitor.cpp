/*
 * Copies the coins, essence and fame of the user data into the header's displays, once on enabling
 * and again at each ValuesChanged event until disabling drops the subscription. Without user data
 * the displays keep what they show.
 */
#include "client/lobby/monitors/HeaderUdbMonitor.h"

#include <string>

#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "protocol/model/C.h"

void HeaderUdbMonitor::SetParts(const Parts& parts) {
    _parts = parts;
}

void HeaderUdbMonitor::OnEnable() {
    _valuesChanged = UdbMonitor::ValuesChanged().Subscribe([this] { OnValuesChanged(); });
    OnValuesChanged();
}

void HeaderUdbMonitor::OnValuesChanged() {
    const Udb* udb = DataBase::Udb();
    if (!udb) return;
    if (_parts.coinsDisplay) _parts.coinsDisplay->SetValue(udb->Coins(), 0);
    if (_parts.essenceDisplay) _parts.essenceDisplay->SetValue(udb->Essence(), 0);
    // The user data holds the level as an index; the name comes from the table.
    if (_parts.fameLevel) _parts.fameLevel->SetText(std::string(C::FameNames.at(udb->FameLevel())));
    if (_parts.fameDisplay) _parts.fameDisplay->SetValue(udb->Fame(), udb->FameProgress());
}
