/*
 * Looks tokens up in a state's list, where a token's id is also its index, and tells spells apart
 * from the rest. GetPositionInHand passes the number from HandFraction to the running game's
 * hands, which turn it into a world point.
 */
#include "client/battle/logic/TokenUtils.h"

#include <algorithm>
#include <cstddef>

#include "client/battle/logic/Game.h"
#include "client/battle/view/Hands.h"
#include "protocol/model/State.h"

namespace {

// Keeps the divisor in HandFraction at 6 or more, so a hand of one token never divides by zero.
constexpr int32_t LeastHandPlaces = 7;

}  // namespace

bool TokenUtils::IsSpell(const TokenState& token) {
    return IsSpell(token.Ability);
}

bool TokenUtils::IsSpell(const State& state, int32_t tokenId) {
    const auto& tokens = state.TokensState.Tokens;
    return tokenId >= 0 && static_cast<std::size_t>(tokenId) < tokens.size() &&
           IsSpell(tokens[static_cast<std::size_t>(tokenId)]);
}

float TokenUtils::HandFraction(const State& state, int32_t tokenId) {
    const auto& tokens = state.TokensState.Tokens;
    if (tokenId < 0 || static_cast<std::size_t>(tokenId) >= tokens.size()) return 0;
    const std::string& owner = tokens[static_cast<std::size_t>(tokenId)].PlayerId;
    int32_t count = 0;
    int32_t place = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].PlayerId != owner) continue;
        if (static_cast<int32_t>(i) < tokenId) ++place;
        ++count;
    }
    // Three tokens get 0, 1/6 and 2/6, so a small hand keeps its spacing instead of spreading out;
    // with nine, the last gets 8/8 = 1 and the tokens sit closer.
    return static_cast<float>(place) / static_cast<float>(std::max(count, LeastHandPlaces) - 1);
}

engine::Vector3 TokenUtils::GetPositionInHand(int32_t tokenId) {
    Game* game = Game::Instance();
    if (!game || !game->Hands()) return {};
    const State& state = game->CurrentState();
    const auto& tokens = state.TokensState.Tokens;
    if (tokenId < 0 || static_cast<std::size_t>(tokenId) >= tokens.size()) return {};
    return game->Hands()->GetTokenPosition(tokens[static_cast<std::size_t>(tokenId)].PlayerId,
                                           HandFraction(state, tokenId));
}
