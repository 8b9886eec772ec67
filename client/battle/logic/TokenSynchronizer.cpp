/*
 * Makes a view and a hand marker for each token index the runtime does not hold yet, then places
 * every token on its tile or in its hand and refreshes its look. Tiles are looked up among the
 * runtime's tile views, so those of the state must exist before this runs. Spells and other tokens
 * are dressed differently, as a spell shows mana and the others health and a base. Which spells
 * can be paid for is settled last, from the values just written.
 */
#include "client/battle/logic/TokenSynchronizer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "client/battle/logic/Game.h"
#include "client/battle/logic/PlayerUtils.h"
#include "client/battle/logic/TokenUtils.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/Hands.h"
#include "client/battle/view/MapScaler.h"
#include "client/battle/view/MoveToken.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/data/DataBase.h"
#include "client/ui/TokenView.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "protocol/model/State.h"

namespace {

constexpr const char* DefaultOrb = "ORB_Default";
constexpr const char* DefaultBasement = "BAS_Default";

// Without a design database every kind passes: there is nothing to tell it by.
bool KnownToken(const std::string& id) {
    const auto& tokens = DataBase::Ldb().Tokens;
    return tokens.empty() || std::any_of(tokens.begin(), tokens.end(),
                                         [&](const LdbToken& token) { return token.Id == id; });
}

void Place(engine::Node& node, engine::Vector3 position, float scale) {
    node.GetTransform().SetPosition(position);
    node.GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace

void TokenSynchronizer::OnStateChange(const State& state) {
    Game* game = Game::Instance();
    if (!game) return;
    Hands* hands = game->Hands();
    UIHolder* hud = game->UIHolder();
    GameRuntime& runtime = game->Runtime();
    const engine::Template* tokenTemplate = game->GamePrefabs().TokenView;
    if (hands) hands->UpdateTokenLines();
    const auto& tokens = state.TokensState.Tokens;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TokenState& s = tokens[i];
        const auto id = static_cast<int32_t>(i);
        if (i >= runtime.TokenInstances.size()) {
            engine::Node* node = tokenTemplate ? &tokenTemplate->Instantiate() : nullptr;
            GameTokenView* made = node ? node->GetComponent<GameTokenView>() : nullptr;
            if (!made) {
                // The template made an object without the needed component, so it is removed
                // before the pass ends. Going on would shift the ids of all later tokens.
                if (node) engine::Node::Destroy(*node);
                game->ReportBadInput("no token view can be made");
                return;
            }
            GameTokenView& view = *made;
            view.RuntimeId = id;
            view.PlayerId = s.PlayerId;
            engine::Handle<engine::Node> marker;
            if (hands) hands->CastTokenShadow(marker, s.Arrows, s.Walls);
            // Pushed after the cast, because the list keeps its own copy of the handle. Without
            // hands an empty handle is still pushed, so both lists stay equally long and the index
            // used for later casts is valid.
            runtime.TokenShadowInstances.push_back(marker);
            runtime.TokenInstances.emplace_back(&view);
        } else if (hands) {
            hands->CastTokenShadow(runtime.TokenShadowInstances[i], s.Arrows, s.Walls);
        }
        GameTokenView* view = runtime.TokenAt(id);
        // The awaited token keeps its place and look for this pass, though its marker has been
        // recast above.
        if (!view || view == MoveToken::AwaitingToken()) continue;

        const bool local = PlayerUtils::IsLocal(s.PlayerId);
        const float handScale =
            hud ? (local ? hud->PlayerOnDeckScale() : hud->EnemyOnDeckScale()) : 1;
        const engine::Vector3 inHand = TokenUtils::GetPositionInHand(id);
        // A tile id with no view gives null, so such a token is reported and then laid out in the
        // hand like one not yet placed.
        Tile* tile = s.PlacedToField ? runtime.TileAt(s.TileId) : nullptr;
        if (s.PlacedToField && !tile)
            game->ReportBadInput("a token on a tile that is not on the board");
        if (tile) {
            // The link is set on both sides, token to tile and tile to token.
            view->Tile = tile;
            tile->SetToken(view);
            Place(view->GetNode(), tile->GetTransform().Position(), MapScaler::Scale());
        } else {
            Place(view->GetNode(), inHand, handScale);
            view->Tile = nullptr;
        }
        // The marker stays at the hand position even when the token itself is on the board.
        if (engine::Node* marker = runtime.TokenShadowAt(id)) Place(*marker, inHand, handScale);

        view->Ability = s.Ability;
        if (!KnownToken(s.LDBTokenId))
            game->ReportBadInput("a token of unknown kind \"" + s.LDBTokenId + "\"");
        TokenView& look = view->TokenView();
        look.SetSkin(s.LDBTokenId);
        if (TokenUtils::IsSpell(s.Ability)) {
            look.SetOrb(DefaultOrb);
            // For a spell the state's health field carries the mana cost: a health of 4 shows 4
            // mana, and the spell is active from 4 mana upwards.
            look.SetMana(s.Health);
            view->RestoreOrb();
            view->ShowMana();
        } else {
            look.SetHealth(s.Health, false);
            // Zero health hides only tokens that are not spells, as this branch is not reached for
            // a spell.
            if (s.Health == 0) view->HideToken();
            // The base shows the token's walls only while it has no tile; on a tile the wall mask
            // is empty.
            look.SetBasement(DefaultBasement, s.ArrowMask(),
                             tile ? DirectionMask::Empty : s.WallMask(), false, false);
        }
    }
    // Runs after the loop because it reads the ability and mana that the loop writes into the
    // views.
    for (const PlayerState& player : state.PlayerState.Players)
        PlayerUtils::UpdateStateOfEnableForSpellTokens(player.Mana, player.Id);
    // The exemption lasts for one pass: the next one places this token like the others, unless it
    // is set again. The early return above leaves it in force.
    MoveToken::SetAwaitingToken(nullptr);
}
