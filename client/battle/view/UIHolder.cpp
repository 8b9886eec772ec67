/*
 * Assembles the battle HUD in code and holds handles to its parts for the rest of the battle.
 * Build makes two canvases, fills them through the helpers below, and passes the results to
 * SetParts in one Parts value. Once running, the component connects the turn timer in Awake, binds
 * the canvases to the battle camera in Start, and marks newly made tiles in LateUpdate. The
 * options button opens a dialog whose bar button surrenders the game.
 */
#include "client/battle/view/UIHolder.h"

#include <string>

#include "brask/animation/AnimatedSprite.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/AbilityTooltip.h"
#include "client/battle/view/Background.h"
#include "client/battle/view/BannerAnimation.h"
#include "client/battle/view/EndGameUI.h"
#include "client/battle/view/EndTurnTimer.h"
#include "client/battle/view/FirstTurnVisualization.h"
#include "client/battle/view/Mana.h"
#include "client/battle/view/MapBounds.h"
#include "client/battle/view/OwnerMark.h"
#include "client/battle/view/PlayerUI.h"
#include "client/battle/view/RotateTokenUI.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/TimerSun.h"
#include "client/battle/view/TurnUI.h"
#include "client/battle/visualizers/tutorial/TutorialMessage.h"
#include "client/net/LPClient.h"
#include "client/scenes/AppFlow.h"
#include "client/services/analytics/StandardEvents.h"
#include "client/services/analytics/TutorialHelper.h"
#include "client/ui/ButtonWithValue.h"
#include "client/ui/DialogTemplates.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "client/ui/MessageView.h"
#include "client/ui/OptionsContentView.h"
#include "client/ui/UiLayout.h"
#include "engine/core/Node.h"
#include "engine/input/HitArea.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/model/C.h"
#include "protocol/packets/game/RequestSurrender.h"

namespace {

using engine::Node;
using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color Cream{1.0f, 0.97f, 0.90f};
constexpr engine::Color Ink{0.137f, 0.122f, 0.169f};

// The HUD's canvas drawn through the battle camera once it is bound.
engine::Canvas& HudCanvas(Node& root, const char* name, std::string_view layer, int order) {
    Node& node = root.AddChild(name);
    engine::Canvas& canvas = UiLayout::ScaledCanvas(node);
    canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    // A first choice that may not be the battle's own camera; BindCanvases replaces it from Start.
    canvas.SetWorldCamera(engine::Camera::Main());
    canvas.SetSortingLayerName(std::string(layer));
    canvas.SetSortingOrder(order);
    return canvas;
}

// A frame animation of the art, on a UI image.
brask::AnimatedSprite& Frames(RectTransform& rect, std::string path) {
    // The picture is decoration and must not take touches meant for what lies beneath.
    rect.GetNode().AddComponent<engine::Image>().SetRaycastTarget(false);
    auto& sprite = rect.GetNode().AddComponent<brask::AnimatedSprite>();
    // Playback is left to the component that receives the sprite; TimerSun, for one, starts it in
    // a direction that depends on whose turn it is.
    sprite.SetPlayAutomatically(false);
    auto& picture = rect.GetNode().AddComponent<LootSprite>();
    // The target is set before the path, so the art has somewhere to go whenever it arrives.
    picture.SetAnimatedSprite(&sprite);
    picture.SetResourcePath(std::move(path));
    return sprite;
}

engine::Button& ArtButton(RectTransform& rect, const char* art) {
    UiLayout::Art(rect, art, true);
    return rect.GetNode().AddComponent<engine::Button>();
}

// One player's panel: the banner behind it, the avatar, name, score, mana and crowns. The
// opponent's panel is the local player's mirrored, its avatar on the right.
PlayerUI& Panel(Node& canvas, bool local) {
    RectTransform& root =
        local ? UiLayout::Place(canvas, "PlayerUI", {0.5f, 0}, {360, 140}, {0, 100})
              : UiLayout::Place(canvas, "EnemyUI", {0.5f, 1}, {360, 140}, {0, -205});
    // Multiplying an x offset by side mirrors it: the avatar sits at -112 for the local player and
    // at 112 for the opponent.
    const float side = local ? 1.0f : -1.0f;
    RectTransform& banner =
        UiLayout::Place(root.GetNode(), "Banner", {local ? 0.2f : 0.8f, local ? 1.0f : 0.0f},
                        {140, 200}, {0, local ? -200.0f : 200.0f});
    // The local banner is held by its bottom edge and the opponent's by its top edge, so the
    // offset of 200 above is measured to that edge.
    banner.SetPivot({0.5f, local ? 0.0f : 1.0f});
    UiLayout::Art(banner, local ? "art/hud/Banner_Local" : "art/hud/Banner_Opponent");
    // Art has to run before this, since the Image it leaves on the node is read here without a
    // null check.
    auto& bannerImage = *banner.GetComponent<engine::Image>();
    // The banner starts with the Disabled material; PlayerUI is handed the Normal one below to put
    // in its place.
    bannerImage.SetMaterial(engine::Material::Disabled());
    auto& bannerAnimation = banner.GetNode().AddComponent<BannerAnimation>();
    UiLayout::Art(UiLayout::Fill(root.GetNode(), "Panel"),
                  local ? "art/hud/PlayerPanel_Local" : "art/hud/PlayerPanel_Opponent");
    // The art's avatar socket, name strip and two wells.
    LootSprite& avatar = UiLayout::Art(
        UiLayout::Centred(root.GetNode(), "Avatar", {104, 104}, {-112 * side, 0}), "AVA_Default");
    engine::Text& name = UiLayout::Label(
        UiLayout::Centred(root.GetNode(), "Name", {176, 30}, {55 * side, 23}), 24, Cream);
    name.GetNode().AddComponent<Localized>();
    // Returns the number and not the plate; the plate is found again as the number's parent when
    // the parts are collected.
    auto counter = [&root](const char* name, const char* art, float x) -> engine::Text& {
        RectTransform& plate = UiLayout::Centred(root.GetNode(), name, {100, 50}, {x, -15});
        UiLayout::Art(plate, art);
        engine::Text& value = UiLayout::Label(
            UiLayout::Centred(plate.GetNode(), "Value", {48, 34}, {14, 0}), 26, Cream);
        value.SetText("0");
        return value;
    };
    // The wells are shifted, not mirrored: score stays left of mana in both panels. The plates are
    // 100 wide and their centres 102 apart, which leaves a gap of 2.
    engine::Text& scoreText = counter("Score", "art/hud/ScorePlate", local ? 4.0f : -106.0f);
    engine::Text& manaText = counter("Mana", "art/hud/ManaPlate", local ? 106.0f : -4.0f);
    // At 232 from the centre, the 96 wide indicator spans 184 to 280, just outside the panel's
    // half width of 180 and on the avatar's side.
    RectTransform& crowns =
        UiLayout::Centred(root.GetNode(), "CrownsIndicator", {96, 96}, {-232 * side, 0});
    UiLayout::Art(crowns, "art/hud/CrownsIndicator");
    auto& panel = root.GetNode().AddComponent<PlayerUI>();
    // The values are matched to the fields of the parts by position, so their order has to follow
    // that declaration.
    panel.SetParts({&name,
                    {&avatar},
                    &scoreText,
                    scoreText.GetNode().Parent()->GetComponent<RectTransform>(),
                    &manaText,
                    manaText.GetNode().Parent()->GetComponent<RectTransform>(),
                    &crowns,
                    &bannerAnimation,
                    &bannerImage,
                    engine::Material::Normal()});
    return panel;
}

TimerSun& Sun(Node& canvas) {
    // Placed at the hidden position, which is also where TimerSun puts it at progress 0, so it
    // does not jump when the parts are set.
    RectTransform& sunRect =
        UiLayout::Place(canvas, "TimerSun", {0.5f, 1}, {176, 176}, TimerSun::SunHiddenPos);
    sunRect.SetPivot({0.5f, 1});
    brask::AnimatedSprite& sunSprite = Frames(sunRect, "art/hud/TimerSun");
    // Makes a back plate with a fill centred in it: 244 by 32 inside 264 by 52 leaves a rim of 10
    // on each side. The fill's Image is returned because its amount is what TimerSun drives.
    auto gauge = [&canvas](const char* name, float x, const char* art) -> engine::Image& {
        RectTransform& back =
            UiLayout::Place(canvas, std::string(name) + "Back", {0.5f, 1}, {264, 52}, {x, -70});
        UiLayout::Art(back, "art/hud/TimerGaugeBack");
        RectTransform& fill = UiLayout::Centred(back.GetNode(), name, {244, 32});
        UiLayout::Art(fill, art);
        return *fill.GetComponent<engine::Image>();
    };
    // At 225 from the middle and 264 wide, a gauge ends 93 from the centre line, 5 clear of the
    // 176 wide sun.
    engine::Image& player = gauge("PlayerGauge", -225, "art/hud/TimerGauge_Local");
    engine::Image& enemy = gauge("EnemyGauge", 225, "art/hud/TimerGauge_Opponent");
    // Both markers need their final offsets before SetParts below, which reads them as the hidden
    // positions: -60 slides out to -120, and 60 to 120.
    RectTransform& playerMarker =
        UiLayout::Place(canvas, "PlayerTurnMarker", {0.5f, 1}, {84, 84}, {-60, -100});
    UiLayout::Art(playerMarker, "art/hud/TurnMarker_Local");
    RectTransform& enemyMarker =
        UiLayout::Place(canvas, "EnemyTurnMarker", {0.5f, 1}, {84, 84}, {60, -100});
    UiLayout::Art(enemyMarker, "art/hud/TurnMarker_Opponent");
    auto& sun = sunRect.GetNode().AddComponent<TimerSun>();
    sun.SetParts(sunRect, player, enemy, sunSprite, playerMarker, enemyMarker);
    return sun;
}

EndTurnTimer& Countdown(Node& canvas) {
    RectTransform& root = UiLayout::Centred(canvas, "EndTurnTimer", {280, 280}, {0, 60});
    auto& group = root.GetNode().AddComponent<engine::CanvasGroup>();
    // The countdown lies over the middle of the board, so touches have to pass through it.
    group.SetBlocksRaycasts(false);
    RectTransform& backdrop = UiLayout::Centred(root.GetNode(), "Backdrop", {280, 280});
    UiLayout::Art(backdrop, "art/hud/CountdownBackdrop");
    engine::Text& number =
        UiLayout::Label(UiLayout::Centred(root.GetNode(), "Value", {160, 140}), 110, Cream);
    auto& timer = root.GetNode().AddComponent<EndTurnTimer>();
    timer.SetParts(number, backdrop, group);
    return timer;
}

TurnUI& Banner(Node& canvas) {
    RectTransform& root = UiLayout::Centred(canvas, "TurnUI", {720, 168});
    // The backdrop is a node of its own beside the text, because TurnUI stretches it while opening
    // and the words must keep their shape.
    RectTransform& backdrop = UiLayout::Centred(root.GetNode(), "Backdrop", {720, 168});
    UiLayout::Art(backdrop, "art/hud/TurnBanner");
    // The key is a placeholder; TurnUI sets the real one each time the banner is shown.
    Localized& text = UiLayout::Translated(
        UiLayout::Centred(root.GetNode(), "Text", {560, 80}, {0, 6}), "Your_Turn", 52, Cream);
    auto& banner = root.GetNode().AddComponent<TurnUI>();
    banner.SetParts(text, *backdrop.GetComponent<engine::Image>());
    return banner;
}

AbilityTooltip& TooltipPart(Node& canvas) {
    RectTransform& root =
        UiLayout::Place(canvas, "AbilityTooltip", {0.5f, 1}, {600, 232}, {0, -430});
    UiLayout::Art(root, "art/hud/TooltipFrame");
    // The unit and ability icons take the same place in the frame, so they overlap if both are
    // visible.
    LootSprite& unit =
        UiLayout::Art(UiLayout::Centred(root.GetNode(), "UnitIcon", {112, 112}, {-196, 0}), "");
    LootSprite& ability =
        UiLayout::Art(UiLayout::Centred(root.GetNode(), "AbilityIcon", {112, 112}, {-196, 0}), "");
    // Name and description start without a key, as their text depends on what the tooltip is
    // opened for.
    Localized& name = UiLayout::Translated(
        UiLayout::Centred(root.GetNode(), "Name", {320, 44}, {44, 74}), std::nullopt, 28, Cream);
    Localized& description = UiLayout::Translated(
        UiLayout::Centred(root.GetNode(), "Description", {400, 110}, {54, -30}), std::nullopt, 22,
        Ink, engine::TextAnchor::MiddleLeft, true);
    auto& tooltip = root.GetNode().AddComponent<AbilityTooltip>();
    tooltip.SetParts(unit, ability, name, description);
    return tooltip;
}

FirstTurnVisualization& FirstTurn(Node& canvas) {
    // The overlay's routines run on the holder, which stays shown while the overlay comes and goes.
    Node& holder = UiLayout::Fill(canvas, "FirstTurnVisualization").GetNode();
    RectTransform& root = UiLayout::Fill(holder, "Main");
    // The overlay covers the whole canvas and would otherwise swallow the touches for the HUD
    // below.
    root.GetNode().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    engine::Text& opponent = UiLayout::Label(
        UiLayout::Centred(root.GetNode(), "OpponentName", {600, 60}, {0, 300}), 40, Cream);
    // Both coins and the vanishing effect are centred on the same point, so one can take over from
    // another without a shift.
    brask::AnimatedSprite& playerCoin =
        Frames(UiLayout::Centred(root.GetNode(), "PlayerCoin", {220, 330}, {0, 40}),
               "art/battle/FirstTurnCoin_Local");
    brask::AnimatedSprite& opponentCoin =
        Frames(UiLayout::Centred(root.GetNode(), "OpponentCoin", {220, 330}, {0, 40}),
               "art/battle/FirstTurnCoin_Opponent");
    // The two messages also share one place; each has its own group so that it can fade
    // separately.
    auto message = [&root](const char* name, const char* key) -> engine::CanvasGroup& {
        RectTransform& rect = UiLayout::Centred(root.GetNode(), name, {620, 90}, {0, -200});
        UiLayout::Translated(rect, key, 46, Cream);
        return rect.GetNode().AddComponent<engine::CanvasGroup>();
    };
    engine::CanvasGroup& playerMessage = message("PlayerMessage", "You_Are_First");
    engine::CanvasGroup& opponentMessage = message("OpponentMessage", "You_Are_Second");
    brask::AnimatedSprite& disappear =
        Frames(UiLayout::Centred(root.GetNode(), "Disappear", {280, 280}, {0, 40}),
               "art/battle/FirstTurnCoinVanish");
    auto& overlay = holder.AddComponent<FirstTurnVisualization>();
    // Matched to the fields by position; the first is the inner node, which can be switched off
    // while the holder goes on running the routines.
    overlay.SetParts({&root.GetNode(), &opponent, &playerCoin, &opponentCoin, &playerMessage,
                      &opponentMessage, &disappear});
    return overlay;
}

EndGameUI& EndScreen(Node& canvas) {
    RectTransform& root = UiLayout::Fill(canvas, "EndGameUI");
    // Half-transparent black over the full canvas dims the battle behind the panel.
    root.GetNode().AddComponent<engine::Image>().SetColor({0, 0, 0, 0.5f});
    auto& group = root.GetNode().AddComponent<engine::CanvasGroup>();
    RectTransform& panel = UiLayout::Centred(root.GetNode(), "Panel", {660, 900});
    UiLayout::Art(panel, "art/battle/EndGame_Panel");
    Node& p = panel.GetNode();
    Localized& header = UiLayout::Translated(UiLayout::Centred(p, "Header", {500, 80}, {0, 370}),
                                             "Victory", 56, Ink);
    // The victory, defeat and draw pictures have the same size and place, so EndGameUI gets a node
    // for each to switch separately.
    RectTransform& victory = UiLayout::Centred(p, "Victory", {560, 440}, {0, 110});
    UiLayout::Art(victory, "art/battle/EndGame_Victory");
    LootSprite& avatar =
        UiLayout::Art(UiLayout::Centred(victory.GetNode(), "Avatar", {168, 168}, {0, 4}), "");
    RectTransform& defeat = UiLayout::Centred(p, "Defeat", {560, 440}, {0, 110});
    UiLayout::Art(defeat, "art/battle/EndGame_Defeat");
    RectTransform& draw = UiLayout::Centred(p, "Draw", {560, 440}, {0, 110});
    UiLayout::Art(draw, "art/battle/EndGame_Draw");
    // Builds a plate with an icon and a number, and returns the number; the plate is reached later
    // as its parent.
    auto reward = [&p](const char* name, const char* icon, float y) -> engine::Text& {
        RectTransform& plate = UiLayout::Centred(p, name, {384, 80}, {-105, y});
        UiLayout::Art(plate, "art/battle/EndGame_RewardPlate");
        UiLayout::Art(UiLayout::Centred(plate.GetNode(), "Icon", {72, 72}, {-144, 0}), icon);
        return UiLayout::Label(UiLayout::Centred(plate.GetNode(), "Value", {200, 48}, {32, 0}), 36,
                               Cream);
    };
    // The plates are 80 high and 105 apart, leaving 25 between them. They end at x = 87, and the
    // chest on the right begins at 100.
    engine::Text& gold = reward("Gold", "art/battle/EndGame_Coins", -150);
    engine::Text& fame = reward("Fame", "art/battle/EndGame_Fame", -255);
    RectTransform& chest = UiLayout::Centred(p, "Chest", {200, 184}, {200, -190});
    LootSprite& chestImage = UiLayout::Art(chest, "");
    Localized& chestName = UiLayout::Translated(
        UiLayout::Centred(chest.GetNode(), "Name", {220, 40}, {0, -108}), std::nullopt, 26, Ink);
    RectTransform& ok = UiLayout::Centred(p, "OkButton", {300, 100}, {0, -380});
    engine::Button& okButton =
        UiLayout::ArtButton(ok, UiLayout::ThreeLooks("art/dialogs/Button_Orange"));
    UiLayout::Translated(UiLayout::Centred(ok.GetNode(), "Caption", {250, 70}, {0, 4}), "Ok", 38,
                         Cream);
    auto& screen = root.GetNode().AddComponent<EndGameUI>();
    EndGameUI::Parts parts;
    parts.canvasGroup = &group;
    parts.headerLabel = &header;
    parts.victoryImage = &victory.GetNode();
    parts.victoryImageLootSprite = &avatar;
    parts.defeatImage = &defeat.GetNode();
    parts.drawImage = &draw.GetNode();
    parts.chestReward = &chest.GetNode();
    parts.chestImage = &chestImage;
    parts.chestType = &chestName;
    // The whole plate is handed over besides the number, so that a reward can be hidden together
    // with its icon.
    parts.goldReward = gold.GetNode().Parent();
    parts.goldValue = &gold;
    parts.fameReward = fame.GetNode().Parent();
    parts.fameValue = &fame;
    parts.okButton = &ok.GetNode();
    parts.chests = {"art/battle/EndGame_Chest_Wooden", "art/battle/EndGame_Chest_Bronze",
                    "art/battle/EndGame_Chest_Silver", "art/battle/EndGame_Chest_Gold",
                    "art/battle/EndGame_Chest_Tutorial"};
    screen.SetParts(parts);
    // The click goes through a handle, so it does nothing if the screen is already gone.
    engine::Handle<EndGameUI> handle = &screen;
    screen.Clicks = okButton.OnClick.Subscribe([handle] {
        if (handle) handle->OnOkClick();
    });
    // Switched off last, once the parts and the click are connected.
    root.GetNode().SetActive(false);
    return screen;
}

// The rotate-and-confirm control lies on the board beside the token, in world units.
RotateTokenUI& RotateControl(Node& battle) {
    Node& root = battle.AddChild("RotateTokenUI");
    // A button for the world instead of a canvas: a sprite renderer draws it and a square HitArea
    // of the given size takes the touch.
    auto button = [](Node& parent, const char* name, const char* art, engine::Vector3 at,
                     float size) -> engine::Button& {
        Node& node = parent.AddChild(name);
        node.GetTransform().SetLocalPosition(at);
        auto& renderer = node.AddComponent<engine::SpriteRenderer>();
        renderer.SetSortingLayerName(std::string(C::SortingLayer_DraggedTokenUI));
        auto& picture = node.AddComponent<LootSprite>();
        picture.SetSpriteRenderer(&renderer);
        picture.SetResourcePath(art);
        node.AddComponent<engine::HitArea>().SetSize({size, size});
        return node.AddComponent<engine::Button>();
    };
    // The touch squares stay apart: this one covers y from -1.97 to -0.73, and the arrows' begin
    // at -0.32.
    engine::Button& apply =
        button(root, "Apply", "art/battle/RotateConfirm", {0, -1.35f, 0}, 1.24f);
    // The arrows have a parent of their own so that they can be switched as a pair, apart from the
    // confirm button.
    Node& arrows = root.AddChild("Arrows");
    engine::Button& ccw = button(arrows, "Ccw", "art/battle/RotateCcw", {-1.25f, 0.2f, 0}, 1.04f);
    engine::Button& cw = button(arrows, "Cw", "art/battle/RotateCw", {1.25f, 0.2f, 0}, 1.04f);
    auto& control = root.AddComponent<RotateTokenUI>();
    control.SetParts(apply.GetNode(), arrows);
    engine::Handle<RotateTokenUI> handle = &control;
    // The three subscriptions are stored on the control they serve, and the handle guards against
    // a click that comes after it is destroyed.
    control.Clicks.push_back(apply.OnClick.Subscribe([handle] {
        if (handle) handle->OnApplyClick();
    }));
    control.Clicks.push_back(cw.OnClick.Subscribe([handle] {
        if (handle) handle->OnRotateCwClick();
    }));
    control.Clicks.push_back(ccw.OnClick.Subscribe([handle] {
        if (handle) handle->OnRotateCcwClick();
    }));
    // Starts hidden; the control is wired up fully before it is switched off.
    root.SetActive(false);
    return control;
}

}  // namespace

const engine::Template& UIHolder::ManaTemplate() {
    // Created on the first call and kept for the life of the program, so the pointer that Build
    // puts in the parts stays valid across battles.
    static const engine::Template prefab("Mana", [](Node& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta({80, 80});
        UiLayout::Art(rect, "art/hud/ManaOrb");
        root.AddComponent<Mana>();
    });
    return prefab;
}

const engine::Template& UIHolder::HaloTemplate() {
    // Shared in the same way as the mana template. At 220 against 80, a halo centred on an orb
    // reaches 70 beyond it on each side.
    static const engine::Template prefab("ManaHalo", [](Node& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta({220, 220});
        UiLayout::Art(rect, "art/hud/ManaHalo");
    });
    return prefab;
}

// Creates the HUD under the battle node and returns its holder. The parts are made first and the
// component that refers to them afterwards.
UIHolder& UIHolder::Build(engine::Node& battle) {
    Node& root = battle.AddChild(NodeName);
    // The back canvas takes the panels, the sun and the options button; the front one takes the
    // countdown, banner, tooltip and full-screen overlays. Their sorting layers differ, so the two
    // can be ordered separately against the board.
    engine::Canvas& back = HudCanvas(root, "BackCanvas", C::SortingLayer_Background, 100);
    engine::Canvas& front = HudCanvas(root, "FrontCanvas", C::SortingLayer_FrontUI, 0);
    Node& b = back.GetNode();
    Node& f = front.GetNode();

    RectTransform& bounds = UiLayout::Fill(b, "MapBounds", 10, 10, 330, 320);
    ::MapBounds& mapBounds = bounds.GetNode().AddComponent<::MapBounds>();
    // These four nodes serve as position markers. The enemy's hand runs from right to left, the
    // reverse of the player's, as if seen from across the table.
    UiLayout::Place(b, PlayerHandStart, {0.5f, 0}, {10, 10}, {-300, 235});
    UiLayout::Place(b, PlayerHandEnd, {0.5f, 0}, {10, 10}, {300, 235});
    UiLayout::Place(b, EnemyHandStart, {0.5f, 1}, {10, 10}, {300, -325});
    UiLayout::Place(b, EnemyHandEnd, {0.5f, 1}, {10, 10}, {-300, -325});
    PlayerUI& player = Panel(b, true);
    PlayerUI& enemy = Panel(b, false);
    OwnerMark::Attach(player);
    OwnerMark::Attach(enemy);
    ::TimerSun& sun = Sun(b);
    engine::Button& options = ArtButton(UiLayout::Place(b, "Options", {1, 1}, {96, 96}, {-60, -60}),
                                        "art/hud/OptionsButton");

    ::FirstTurnVisualization& firstTurn = FirstTurn(f);
    ::EndTurnTimer& countdown = Countdown(f);
    ::AbilityTooltip& tooltip = TooltipPart(f);
    ::TurnUI& banner = Banner(f);
    ::EndGameUI& endGame = EndScreen(f);

    auto& hud = root.AddComponent<UIHolder>();
    Parts parts;
    parts.backCanvas = &back;
    parts.frontCanvas = &front;
    // This control hangs from the battle node and not from the HUD root, since it is measured in
    // world units and must escape the canvas scaling.
    parts.rotateTokenUI = &RotateControl(battle);
    parts.tooltip = &tooltip;
    // The local player's panel comes first, the opponent's second.
    parts.playerUIs = {&player, &enemy};
    parts.mapBounds = &mapBounds;
    parts.endTurnTimer = &countdown;
    parts.timerSun = &sun;
    parts.turnUI = &banner;
    parts.firstTurnVisualization = &firstTurn;
    parts.endGameUI = &endGame;
    parts.manaPrefab = &ManaTemplate();
    parts.haloPrefab = &HaloTemplate();
    parts.tutorialMessagePrefab = &TutorialMessage::Template();
    // The background, the on-deck parts and aboveTile have not been filled in here, so SetParts
    // receives their defaults.
    hud.SetParts(parts);
    // The holder is captured by handle so that a late click on the button cannot reach a destroyed
    // HUD.
    engine::Handle<UIHolder> handle = &hud;
    hud._optionsClick = options.OnClick.Subscribe([handle] {
        if (handle) handle->OnOptionsClick();
    });
    return hud;
}

// Overwrites every part at once: a field left unset in the argument replaces what the holder had
// before, so pass a complete set.
void UIHolder::SetParts(const Parts& parts) {
    _backCanvas = parts.backCanvas;
    _frontCanvas = parts.frontCanvas;
    _rotateTokenUI = parts.rotateTokenUI;
    _tooltip = parts.tooltip;
    _playerUIs = {parts.playerUIs[0], parts.playerUIs[1]};
    _mapBounds = parts.mapBounds;
    _endTurnTimer = parts.endTurnTimer;
    _timerSun = parts.timerSun;
    _turnUI = parts.turnUI;
    _firstTurnVisualization = parts.firstTurnVisualization;
    _background = parts.background;
    _endGameUI = parts.endGameUI;
    _manaPrefab = parts.manaPrefab;
    _haloPrefab = parts.haloPrefab;
    _tutorialMessagePrefab = parts.tutorialMessagePrefab;
    _playerOnDeck = parts.playerOnDeck;
    _enemyOnDeck = parts.enemyOnDeck;
    _aboveTile = parts.aboveTile;
}

// Panels that are unset or gone are skipped. The list may therefore be shorter than two, and an
// index in it does not tell whose panel it is.
std::vector<PlayerUI*> UIHolder::PlayersUI() const {
    std::vector<PlayerUI*> panels;
    for (const auto& panel : _playerUIs)
        if (panel) panels.push_back(panel.Get());
    return panels;
}

// Both canvases take the same camera, which keeps the layers of the HUD aligned.
void UIHolder::BindCanvases(engine::Camera* camera) {
    if (_backCanvas) _backCanvas->SetWorldCamera(camera);
    if (_frontCanvas) _frontCanvas->SetWorldCamera(camera);
}

void UIHolder::Awake() {
    // From here on countdown notifications reach TimerSun::Sync, which looks the HUD up through
    // the current game and drops the call if there is none.
    AppFlow::SetTurnTimer(&::TimerSun::Sync);
}

void UIHolder::Start() {
    Game* game = Game::Instance();
    // The game's camera is preferred; the main one serves when there is no game or it has no
    // camera.
    BindCanvases(game && game->Camera() ? game->Camera() : engine::Camera::Main());
}

void UIHolder::LateUpdate() {
    Game* game = Game::Instance();
    if (!game) return;
    // Tiles can appear at any time after Build, so the whole list is walked on each frame. Attach
    // is therefore called again and again for the same tile and has to put up with that.
    for (const auto& tile : game->Runtime().TileInstances)
        if (tile) OwnerMark::Attach(*tile);
}

void UIHolder::OnDestroy() {
    // Undoes Awake, so that no countdown is delivered on behalf of a HUD that is gone.
    AppFlow::SetTurnTimer(nullptr);
}

// Opens the settings dialog with the options as its content and a single bar button, which is then
// turned into the surrender button.
void UIHolder::OnOptionsClick() {
    auto* view = DialogTemplates::MessageView(DialogTemplates::Frame::Medium)
                     .Instantiate()
                     .GetComponent<MessageView>();
    engine::Node& content = DialogTemplates::OptionsContent().Instantiate();
    // The content sets itself up before it is handed to the dialog.
    if (auto* options = content.GetComponent<OptionsContentView>()) options->Initialize();
    if (!view) return;
    view->Initialize("Settings", content, true, {&DialogTemplates::BarButton()}, false, 1);
    const auto& buttons = view->Buttons();
    // The list is checked because the button comes from a template; if it is missing, the dialog
    // still opens, without the surrender caption.
    if (!buttons.empty() && buttons[0])
        if (auto* surrender = buttons[0]->GetComponent<ButtonWithValue>())
            surrender->Initialize("", "Surrender", true);
    // Kept in a member, so opening the dialog again replaces the earlier subscription. It is made
    // after Initialize, when the dialog has its buttons.
    _optionsDialogClicked = view->ButtonClicked.Subscribe(
        [this](MessageView::EventArgs& args) { OptionsDialogOnButtonClicked(args.ButtonIndex); });
}

void UIHolder::OptionsDialogOnButtonClicked(int buttonIndex) {
    // Index 0 is the one bar button passed above; other indices mean nothing here and are ignored.
    if (buttonIndex != 0) return;
    Game* game = Game::Instance();
    // Surrendering in the tutorial also counts as skipping it, and this is reported before the
    // packet goes out.
    if (game && game->IsTutorial()) TutorialHelper::PhaseReached(TutorialPhase::Skipped);
    LPClient::SendPacket(RequestSurrender{});
    // The packet and this event are sent even when there is no current game; the event then
    // carries an empty id.
    StandardEvents::LevelSkip(game ? game->GameId() : std::string());
}
