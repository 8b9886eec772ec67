#include "client/lobby/monitors/HeaderUdbMonitor.h"

#include <string>

#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "protocol/model/C.h"

void HeaderUdbMonitor::SetParts(const Parts& parts) {
    _coinsDisplay = parts.coinsDisplay;
    _essenceDisplay = parts.essenceDisplay;
    _fameDisplay = parts.fameDisplay;
    _fameLevel = parts.fameLevel;
}

void HeaderUdbMonitor::OnEnable() {
    _valuesChanged = UdbMonitor::ValuesChanged().Subscribe([this] { OnValuesChanged(); });
    OnValuesChanged();
}

void HeaderUdbMonitor::OnValuesChanged() {
    const Udb* udb = DataBase::Udb();
    if (!udb) return;
    if (_coinsDisplay) _coinsDisplay->SetValue(udb->Coins(), 0);
    if (_essenceDisplay) _essenceDisplay->SetValue(udb->Essence(), 0);
    if (_fameLevel) _fameLevel->SetText(std::string(C::FameNames.at(udb->FameLevel())));
    if (_fameDisplay) _fameDisplay->SetValue(udb->Fame(), udb->FameProgress());
}
