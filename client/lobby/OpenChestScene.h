#pragma once

#include <vector>

#include "client/context/ClientContext.h"
#include "client/lobby/ui/Armature.h"
#include "client/lobby/ui/ShardView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "protocol/model/ChestReward.h"
#include "protocol/model/ChestType.h"

namespace engine {
class Scene;
}

// The chest-opening scene, loaded over the lobby: the chest opens, its shards fly out to their
// places face down, the player turns them over one by one or all at once, and takes them.
class OpenChestScene final : public engine::Component {
public:
    static constexpr const char* SceneName = "OpenChest";
    static constexpr const char* AnimationPattern = "Chest{0}_{1}";
    static constexpr const char* AnimationOpen = "open";
    static constexpr const char* AnimationWait = "wait";
    static constexpr float StartScale = 0.25f;
    static constexpr float FlightSeconds = 1;
    static constexpr float ShowAllInterval = 0.1f;
    static constexpr float FadeSeconds = 0.5f;

    // Scene settings.
    struct Parts {
        engine::Handle<engine::Canvas> canvas;
        std::vector<engine::Handle<ShardView>> shards;
        engine::Handle<Armature> chestArmature;
        engine::Handle<engine::Button> grabButton;
        engine::Handle<engine::Button> showAllButton;
        engine::Handle<engine::CanvasGroup> canvasGroup;
        engine::Handle<engine::Node> coinsRewardObject;
        engine::Handle<engine::Text> coinsRewardValue;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // A tutorial chest is shown as a bronze one; the rewards are shuffled.
    static void Show(ChestType chestType, std::vector<ChestReward> rewards);
    static void Build(engine::Scene& scene);

    void OnShowAllClick();
    void OnGrabClick();

    // The animation name of the chest shown, as "Chest2_open".
    static std::string AnimationName(ChestType chestType, const char* animation);
    static ChestType ShownType();
    static const std::vector<ChestReward>& ShownRewards();
    int OpenedShards() const { return _openedShards; }
    int UsedShards() const { return _usedShards; }

protected:
    void Awake() override;
    void Start() override;

private:
    // What Show was last given, until the next Show.
    struct Shown {
        static constexpr auto Lives = ClientContext::Lifetime::Session;
        ChestType chestType = ChestType::Wooden;
        std::vector<ChestReward> rewards;
    };

    engine::Routine Open();
    engine::Routine ShowAll();
    engine::Routine Grab();

    Parts _parts;
    int _openedShards = 0;
    int _usedShards = 0;
    std::vector<engine::Subscription> _subscriptions;
};
