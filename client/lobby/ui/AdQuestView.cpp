/*
 * Shows the advertisement quest as either ready to claim or recharging, and runs the claim.
 * UpdateState picks the look from the user data on enabling and at each QuestsChanged event. A
 * click starts ClaimReward, which plays the video, waits for its result and reports a success to
 * the server with the reason UpdateState last stored.
 */
#include "client/lobby/ui/AdQuestView.h"

#include <chrono>
#include <memory>

#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "client/lobby/ui/ProductView.h"
#include "client/lobby/ui/QuestCountdown.h"
#include "client/net/LPClient.h"
#include "client/services/Services.h"
#include "client/services/ads/IAd.h"
#include "engine/core/Node.h"
#include "protocol/packets/lobby/RequestAdCompleted.h"

void AdQuestView::Awake() {
    if (_parts.getRewardButton)
        _click = _parts.getRewardButton->OnClick.Subscribe([this] { OnGetRewardButtonClick(); });
}

void AdQuestView::OnEnable() {
    _questsChanged = UdbMonitor::QuestsChanged().Subscribe([this] { UpdateState(); });
    UpdateState();
}

void AdQuestView::OnDisable() {
    _questsChanged.Reset();
}

void AdQuestView::UpdateState() {
    const Udb* udb = DataBase::Udb();
    if (!udb) return;
    const AdQuest& quest = udb->AdQuest();
    // Kept for ClaimReward, which sends it once the video has been watched.
    _reason = quest.Reason;
    if (_parts.value) _parts.value->SetText(std::to_string(quest.Amount));
    const bool ready = std::chrono::system_clock::now() > quest.QuestTime;
    if (_parts.getRewardPanel) _parts.getRewardPanel->SetActive(ready);
    if (_parts.countdown) _parts.countdown->SetActive(!ready);
    if (ready) {
        const auto& ad = Services::Ad();
        if (!ad || !ad->RewardedAvailable()) GetNode().SetActive(false);
        return;
    }
    // UpdateState can run again during a recharge; the previous countdown is stopped so that two
    // routines don't write to the same text.
    StopRoutine(_countdownRoutine);
    _countdownRoutine = StartRoutine(QuestCountdown::Run(_parts.countdownText, quest.QuestTime));
}

void AdQuestView::OnGetRewardButtonClick() {
    StartRoutine(ClaimReward());
}

engine::Routine AdQuestView::ClaimReward() {
    // Stays off until the routine ends, so a second tap cannot start another video meanwhile.
    if (_parts.getRewardButton) _parts.getRewardButton->SetInteractable(false);
    struct Outcome {
        bool done = false;
        bool success = false;
    };
    // Shared with the callback, which may be called after this function's own locals are gone.
    const auto outcome = std::make_shared<Outcome>();
    if (const auto& ad = Services::Ad()) {
        ad->ShowRewarded(
            [outcome](bool successfully) {
                outcome->success = successfully;
                outcome->done = true;
            },
            Placement);
    } else {
        // With no ad service the wait ends at once and success stays false, so nothing is sent and
        // the button just comes back.
        outcome->done = true;
    }
    co_await engine::WaitUntil([outcome] { return outcome->done; });
    if (outcome->success) {
        LPClient::SendPacket(RequestAdCompleted{_reason});
        if (_parts.essenceProjectile)
            ProductView::ShowValueIncomeAnimation(Currency::Essence, *_parts.essenceProjectile,
                                                  nullptr, _parts.essenceProjectileTemplate);
    }
    if (_parts.getRewardButton) _parts.getRewardButton->SetInteractable(true);
}
