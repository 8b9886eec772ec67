#pragma once

#include "client/ui/Localized.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/model/AdReason.h"

// The advertisement quest: the essence a rewarded video pays, the button that plays it while
// the quest is ready, and the recharge countdown after. Hidden while no video is available.
class AdQuestView final : public engine::Component {
public:
    static constexpr const char* Placement = "quest";

    // Scene settings: the essence drop is where the income flies from, made from its template.
    struct Parts {
        engine::Handle<engine::Text> value;
        engine::Handle<engine::Node> countdown;
        engine::Handle<Localized> countdownText;
        engine::Handle<engine::Node> getRewardPanel;
        engine::Handle<engine::Button> getRewardButton;
        engine::Handle<engine::Node> essenceProjectile;
        const engine::Template* essenceProjectileTemplate = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void UpdateState();
    void OnGetRewardButtonClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ClaimReward();

    Parts _parts;
    AdReason _reason = AdReason::QuestEssence;
    engine::RoutineHandle _countdownRoutine;
    engine::Subscription _questsChanged;
    engine::Subscription _click;
};
