/*
 * Shows the strike quest in one of two states, chosen by comparing the clock with the quest's
 * StrikeTime, and claims the reward. UpdateState redraws the view from the user database, both
 * when the view is enabled and on each QuestsChanged event while it stays enabled. In the
 * recharging state it hands the label to a QuestCountdown routine. The reward button starts
 * ClaimReward, which waits for the server's answer and then shows an error or the token won.
 */
#include "client/lobby/ui/WinStrikeQuestView.h"

#include <chrono>

#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "client/lobby/ui/QuestCountdown.h"
#include "client/net/LPClient.h"
#include "client/scenes/MessageTemplates.h"
#include "client/ui/ButtonWithValue.h"
#include "client/ui/MessageView.h"
#include "client/ui/SimpleLootDataLoader.h"
#include "client/ui/UnitInfoContentView.h"
#include "engine/core/Node.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/packets/lobby/NotificationStrikeRewardAcquired.h"
#include "protocol/packets/lobby/RequestStrikeReward.h"

void WinStrikeQuestView::Awake() {
    if (_parts.getRewardButton)
        _click = _parts.getRewardButton->OnClick.Subscribe([this] { OnGetRewardButtonClick(); });
}

void WinStrikeQuestView::OnEnable() {
    _questsChanged = UdbMonitor::QuestsChanged().Subscribe([this] { UpdateState(); });
    // Changes made while the view was disabled raised no call here, so the state is read afresh.
    UpdateState();
}

void WinStrikeQuestView::OnDisable() {
    _questsChanged.Reset();
}

void WinStrikeQuestView::UpdateState() {
    const Udb* udb = DataBase::Udb();
    if (!udb) return;
    const StrikeQuest& quest = udb->StrikeQuest();
    const auto show = [](const engine::Handle<engine::Node>& node, bool shown) {
        if (node) node->SetActive(shown);
    };
    const auto tint = [this](engine::Color color) {
        if (_parts.progressBar) _parts.progressBar->SetColor(color);
        if (_parts.outline) _parts.outline->SetColor(color);
    };
    // Past StrikeTime the strike's progress is shown; up to and including that moment the quest is
    // recharging.
    if (std::chrono::system_clock::now() > quest.StrikeTime) {
        if (_parts.caption)
            _parts.caption->SetKey("WinStrike", {quest.CurrentStrike, quest.StrikeLength});
        show(_parts.countdown, false);
        const bool complete = quest.CurrentStrike == quest.StrikeLength;
        if (_parts.progressBar) _parts.progressBar->GetNode().SetActive(!complete);
        show(_parts.getRewardPanel, complete);
        // With 2 wins of 5, the first five off markers and the first two on markers show; the
        // loops stop at the markers the scene has, even for a longer strike.
        for (size_t i = 0; i < _parts.progressOff.size(); ++i)
            show(_parts.progressOff[i], static_cast<int>(i) < quest.StrikeLength);
        for (size_t i = 0; i < _parts.progressOn.size(); ++i)
            show(_parts.progressOn[i], static_cast<int>(i) < quest.CurrentStrike);
        const auto rarity = static_cast<size_t>(quest.StrikeRarity);
        // A rarity beyond the four colours takes the first.
        tint(_parts.rankColors[rarity < _parts.rankColors.size() ? rarity : 0]);
        return;
    }
    if (_parts.caption) _parts.caption->SetKey("Recharging");
    if (_parts.progressBar) _parts.progressBar->GetNode().SetActive(true);
    show(_parts.getRewardPanel, false);
    show(_parts.countdown, true);
    tint(_parts.rankColors[0]);
    for (const auto& marker : _parts.progressOff)
        show(marker, false);
    // UpdateState can run again during a recharge; without the stop, an older countdown would keep
    // writing to the same label and send a status request of its own.
    StopRoutine(_countdownRoutine);
    _countdownRoutine = StartRoutine(QuestCountdown::Run(_parts.countdownText, quest.StrikeTime));
}

void WinStrikeQuestView::OnGetRewardButtonClick() {
    StartRoutine(ClaimReward());
}

engine::Routine WinStrikeQuestView::ClaimReward() {
    // Off until the answer is dealt with, so a second tap cannot send another request.
    if (_parts.getRewardButton) _parts.getRewardButton->SetInteractable(false);
    const auto answer =
        LPClient::SendPacketAndWait<NotificationStrikeRewardAcquired>(RequestStrikeReward{});
    co_await *answer;
    // A missing packet is reported as a connection error, a packet with a status other than Ok by
    // that status. An Ok answer with an empty shard id shows nothing.
    if (!answer->Packet || answer->Packet->Status != NotificationStatus::Ok) {
        MessageTemplates::FatalError(answer->Packet ? answer->Packet->Status
                                                    : NotificationStatus::ConnectionError);
    } else if (!IsEmptyGuid(answer->Packet->ShardId) && _parts.messageViewTemplate &&
               _parts.unitInfoContentTemplate && _parts.buttonTemplate) {
        // A token the design database does not have is not shown.
        if (const LdbToken* token = DataBase::Ldb().FindToken(answer->Packet->ShardId)) {
            auto* view = _parts.messageViewTemplate->Instantiate().GetComponent<MessageView>();
            engine::Node& content = _parts.unitInfoContentTemplate->Instantiate();
            auto* info = content.GetComponent<UnitInfoContentView>();
            if (info) info->Initialize(*token);
            co_await engine::NextFrame();
            if (view) {
                view->Initialize(ResourceLoader<SimpleLootData>::NameKey(token->Id), content, false,
                                 {_parts.buttonTemplate}, true);
                if (!view->Buttons().empty() && view->Buttons()[0]) {
                    if (auto* button = view->Buttons()[0]->GetComponent<ButtonWithValue>())
                        button->Initialize("", "GetReward", true);
                }
            }
        }
    }
    if (_parts.getRewardButton) _parts.getRewardButton->SetInteractable(true);
}
