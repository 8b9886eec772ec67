#pragma once

#include <cstdint>
#include <optional>

#include "client/battle/logic/IHistoryVisualizer.h"
#include "client/context/ClientContext.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "protocol/model/DirectionMask.h"

class GameTokenView;
class TutorialMessage;
enum class TutorialMessageType : int;

// A drag lesson of the tutorial: a see-through copy of the token glides to its tile under a
// hint, the rotate control's buttons pulse to say what to press next, and on the arrow lessons
// the turn is held back until the token's arrows point as the lesson asks.
class ShowUnitDraggingVisualizer final : public IHistoryVisualizer {
public:
    // The copy starts this many world units nearer the camera than the token.
    static constexpr float CopyLift = 5;
    static constexpr float GlideDuration = 2;
    static constexpr engine::Vector2 HintOffset{0, 130};
    static constexpr engine::Vector2 RotationHintOffset{0, 200};
    // The turns whose lesson asks for a rotation, and the spell's turn.
    static constexpr std::int32_t AttackTurn = 2;
    static constexpr std::int32_t BothTilesTurn = 4;
    static constexpr std::int32_t SpellTurn = 6;

    // The pointing hand the demonstration copy carries.
    static const engine::Template& PointerTemplate();
    // The arrows the lesson of that turn asks for; none when it asks for no rotation.
    static std::optional<DirectionMask> RequiredArrows(std::int32_t turn);
    // The demonstration copy, or null.
    static GameTokenView* Copy();

    bool Instant() const override { return true; }
    std::optional<engine::Routine> Visualize(const State& state,
                                             const IHistoryItem& historyItem) override;

private:
    // The lesson in progress; a clean restart forgets it.
    struct Lesson {
        static constexpr auto Lives = ClientContext::Lifetime::Session;
        engine::Handle<GameTokenView> copy;
        engine::Handle<TutorialMessage> message;
        // The showing of the pooled bubble that is this lesson's.
        std::uint64_t messageShowing = 0;
        // The arrows to reach, when the token can reach them by turning.
        std::optional<DirectionMask> required;
        engine::Subscription dragged;
        engine::Subscription dropped;
        engine::Subscription placed;
        engine::Subscription rotated;
    };
    static Lesson& Current() { return ClientContext::Get<Lesson>(); }

    static void OnDragged();
    static void OnDropped(GameTokenView& token, int tileId);
    static void OnRotated(GameTokenView& token, int arrows);
    static void OnPlaced(GameTokenView& token, bool& proceed);
    static std::int32_t CurrentTurn();
    static void ShakeButtons(bool apply, bool arrows);
    static void HideMessage();
    // The lesson's bubble while it is still shown for this lesson, or null.
    static TutorialMessage* Message();
    static void SetMessage(TutorialMessage* message);
    static TutorialMessage* CreateMessage(TutorialMessageType type, engine::Vector3 worldPosition,
                                          engine::Vector2 offset);
    static TutorialMessageType RotationHint(std::int32_t turn);
};
