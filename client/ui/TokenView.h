#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "brask/animation/AnimatedSprite.h"
#include "client/assets/SoundKey.h"
#include "client/ui/LootSprite.h"
#include "client/ui/TokenViewType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "protocol/model/DirectionMask.h"

namespace engine {
class Canvas;
class Node;
class Template;
class Text;
}  // namespace engine
struct LdbToken;

// Draws one token wherever it is shown, in the lobby and on the board: a unit as its
// basement with arrows and walls, its picture and a row of hearts; a spell as an orb with
// its picture and mana cost.
class TokenView final : public engine::Component {
public:
    static constexpr int RotationAnimationFrames = 16;
    static constexpr int FrameS = 0;
    static constexpr int FrameW = 16;
    static constexpr int FrameN = 32;
    static constexpr int FrameE = 48;
    // Seconds a removed heart takes to slide down and fade.
    static constexpr float HeartFadeDuration = 0.5f;

    // Scene settings. The disableable parts are sprite renderers and UI images.
    struct Parts {
        engine::Handle<LootSprite> basement;
        std::vector<engine::Handle<LootSprite>> arrows;
        std::vector<engine::Handle<LootSprite>> walls;
        engine::Handle<LootSprite> orb;
        engine::Handle<LootSprite> image;
        engine::Handle<engine::Node> heartsPanel;
        engine::Handle<engine::Node> manaPanel;
        engine::Handle<engine::Text> manaText;
        engine::Handle<engine::Canvas> ui;
        std::vector<engine::Handle<engine::Component>> manaDisableable;
    };
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    // Fills a fresh root with the token drawing as the game lays it out: sprites on the
    // "Token" layer around the node's origin, hearts and mana on the token's own canvas.
    static void Build(engine::Node& root);
    // A template of that drawing alone, for the lobby and the dialogs.
    static const engine::Template& Template();
    // The heart of the hearts row, taken from and given back to the pool.
    static const engine::Template& HeartTemplate();

    DirectionMask ArrowMask() const { return _arrowMask; }
    DirectionMask WallMask() const { return _wallMask; }
    int32_t Health() const { return _health; }
    int32_t Mana() const { return _mana; }
    const std::string& ResourcePath() const { return _resourcePath; }
    TokenViewType Type() const { return _type; }
    LootSprite* Orb() const { return _parts.orb.Get(); }
    LootSprite* Image() const { return _parts.image.Get(); }
    LootSprite* Basement() const { return _parts.basement.Get(); }
    engine::Node* ManaPanel() const { return _parts.manaPanel.Get(); }
    engine::Node* HeartsPanel() const { return _parts.heartsPanel.Get(); }
    engine::Canvas* UI() const { return _parts.ui.Get(); }
    // The sound of the picture's record when it is a token's record, else none.
    std::optional<SoundKey> ActionClip() const;
    // The name key of the picture's record, or the empty text.
    std::string NameKey() const;

    // The share of full size its art is drawn at, 1 unless set: less for a view only ever
    // shown small. Taken by the looks set after it.
    void SetArtScale(float scale) { _artScale = scale; }

    void SetOnPopup(bool onPopup);
    void SetManaDisabled(bool disabled);

    void SetSkin(std::string resourcePath);
    void SetOrb(const std::string& resourcePath);
    // A rotation when animated and the masks turn as a whole: its wait, else none.
    std::optional<brask::AnimatedSprite::WaitInstruction> SetBasement(
        const std::string& resourcePath, DirectionMask arrowMask, DirectionMask wallMask,
        bool animated, bool directionHintCcw);
    void SetHealth(int32_t value, bool animated);
    void SetMana(int32_t value);
    // N 32, E 48, S 0, W 16; std::invalid_argument for any other direction.
    static int FrameForDirection(Direction dir);
    // The lobby's look of a design record at a level index. It never turns, so a unit's stand,
    // arrows and walls are still frames, not whole sheets.
    void SetupFromLdbToken(const LdbToken& token, size_t level);

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine FadeHeartOut(engine::Handle<engine::Node> heart);
    std::string Art(std::string_view resourcePath) const;
    // SetBasement; a still look shows each part as the one frame it stands on, loaded alone,
    // instead of the whole sheet that turning needs.
    std::optional<brask::AnimatedSprite::WaitInstruction> SetBasementLook(
        const std::string& resourcePath, DirectionMask arrowMask, DirectionMask wallMask,
        bool animated, bool directionHintCcw, bool still);

    Parts _parts;
    DirectionMask _arrowMask;
    DirectionMask _wallMask;
    TokenViewType _type = TokenViewType::None;
    std::string _resourcePath;
    bool _still = false;
    float _artScale = 1;
    int32_t _health = 0;
    int32_t _mana = 0;
};
