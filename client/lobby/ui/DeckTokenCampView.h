#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/lobby/ui/DeckTokenView.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/math/Vector2.h"
#include "protocol/data/LdbToken.h"
#include "protocol/model/Camp.h"

// One camp's section of the deck page: its name and icon over a card per token.
class DeckTokenCampView final : public engine::Component {
public:
    // Scene settings; the icons are resource paths by Camp.
    struct Parts {
        engine::Handle<Localized> title;
        engine::Handle<engine::Node> cardsRoot;
        const engine::Template* cardTemplate = nullptr;
        engine::Handle<LootSprite> icon;
        std::array<std::string, 5> icons;
        // The cards fill rows of that many from the top left, a cell apart.
        int columns = 1;
        engine::Vector2 cell;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Initialize(Camp camp, const std::vector<const LdbToken*>& tokens,
                    DeckTokenView::IShakeListener* listener);
    const std::vector<engine::Handle<DeckTokenView>>& TokenViews() const { return _tokenViews; }

private:
    Parts _parts;
    Camp _currentCamp = Camp::_None;
    std::vector<engine::Handle<DeckTokenView>> _tokenViews;
};
