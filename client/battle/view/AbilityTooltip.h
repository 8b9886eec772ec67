#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "protocol/model/Ability.h"

class GameTokenView;
class LootSprite;
class Localized;
struct SimpleLootData;

// The tooltip naming a token and describing its ability, shown while the token is pressed or
// while its ability triggers.
class AbilityTooltip final : public engine::Component {
public:
    static constexpr float Duration = 0.25f;
    static constexpr float AnimationDelta = 80;
    static constexpr float TimeToShowTooltip = 0;

    void Show(std::shared_ptr<const SimpleLootData> lootData, Ability ability);
    void Hide();
    bool Visible() const;
    const std::string& DescriptionKey() const;

    // The token view the tooltip was last shown for.
    engine::Handle<GameTokenView> Owner;

    // Scene settings.
    void SetParts(LootSprite& unitIcon, LootSprite& abilityIcon, Localized& name,
                  Localized& description);

protected:
    void Awake() override;

private:
    engine::Routine ShowRoutine();

    engine::Handle<LootSprite> _unitIcon;
    engine::Handle<LootSprite> _abilityIcon;
    engine::Handle<Localized> _name;
    engine::Handle<Localized> _description;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::RoutineHandle _showRoutine;
    engine::Vector2 _start;
    engine::Vector2 _finish;
};
