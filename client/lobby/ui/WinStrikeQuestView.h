#pragma once

#include <array>
#include <vector>

#include "client/ui/Localized.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The win-strike quest: the wins in a row so far against the wins it takes, in the colour of
// the reward's rarity; the reward button once the strike is complete, which shows the token
// whose shard was won; the recharge countdown after.
class WinStrikeQuestView final : public engine::Component {
public:
    // Scene settings; the colours are by Rarity, the first also the recharging one.
    struct Parts {
        engine::Handle<Localized> caption;
        engine::Handle<engine::Image> progressBar;
        engine::Handle<engine::Image> outline;
        std::vector<engine::Handle<engine::Node>> progressOff;
        std::vector<engine::Handle<engine::Node>> progressOn;
        engine::Handle<engine::Node> countdown;
        engine::Handle<Localized> countdownText;
        engine::Handle<engine::Node> getRewardPanel;
        engine::Handle<engine::Button> getRewardButton;
        std::array<engine::Color, 4> rankColors;
        const engine::Template* messageViewTemplate = nullptr;
        const engine::Template* unitInfoContentTemplate = nullptr;
        const engine::Template* buttonTemplate = nullptr;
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
    engine::RoutineHandle _countdownRoutine;
    engine::Subscription _questsChanged;
    engine::Subscription _click;
};
