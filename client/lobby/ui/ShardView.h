#pragma once

#include <array>
#include <string>

#include "client/lobby/ui/Armature.h"
#include "client/lobby/ui/DeckTokenView.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "protocol/data/LdbToken.h"

// A shard reward of the chest-opening scene: face down until tapped, then it turns over to
// show the token's card with its rarity's burst, which plays once.
class ShardView final : public engine::Component {
public:
    static constexpr std::array<const char*, 4> EffectNames{"commonEffect", "rareEffect",
                                                            "epicEffect", "legendEffect"};
    static constexpr float FlipSeconds = 0.15f;

    // Scene settings.
    struct Parts {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Node> cover;
        engine::Handle<DeckTokenView> deckTokenView;
        engine::Handle<Armature> effect;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Initialize(const LdbToken& token, bool convertToCoins, int coins);
    void OnClick();
    bool Flipped() const { return _flipped; }
    const std::string& AnimName() const { return _animName; }

    engine::Event<> Opened;

protected:
    void Awake() override;

private:
    engine::Routine Flip();

    Parts _parts;
    bool _flipped = false;
    std::string _animName;
    std::string _effectArt;
    engine::Subscription _click;
};
