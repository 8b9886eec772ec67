#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/model/GameEndedInfo.h"

class Localized;
class LootSprite;

namespace engine {
class Node;
}

// The end-of-game screen: the outcome, the coins, fame and chest won, and the button back to the
// lobby.
class EndGameUI final : public engine::Component {
public:
    static constexpr float FadeDuration = 1.0f;

    void Show(const GameEndedInfo& gameEndedInfo);
    void OnOkClick();
    bool Shown() const;

    struct Parts {
        engine::CanvasGroup* canvasGroup = nullptr;
        Localized* headerLabel = nullptr;
        engine::Node* victoryImage = nullptr;
        LootSprite* victoryImageLootSprite = nullptr;
        engine::Node* defeatImage = nullptr;
        engine::Node* drawImage = nullptr;
        engine::Node* chestReward = nullptr;
        LootSprite* chestImage = nullptr;
        Localized* chestType = nullptr;
        engine::Node* goldReward = nullptr;
        engine::Text* goldValue = nullptr;
        engine::Node* fameReward = nullptr;
        engine::Text* fameValue = nullptr;
        engine::Node* okButton = nullptr;
        // The chest pictures by chest type.
        std::array<std::string, 5> chests{};
    };
    // Scene settings.
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    // The chest picture shown last, by chest type.
    int ChestIndex = -1;
    // The OK button's click.
    engine::Subscription Clicks;

private:
    engine::Routine FadeIn();

    Parts _parts;
    bool _leaving = false;
};
