#pragma once

#include <string>
#include <vector>

#include "client/ui/Localized.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"

// Switches the lobby's pages: one page shown at a time under its title, its button disabled,
// and a hint at the deck page's button while the tutorial token waits there to be gathered.
class PagerPanelEventListener final : public engine::Component {
public:
    static constexpr int DeckPage = 1;

    // Scene settings: a button, a page and a title key per page, in the same order.
    struct Parts {
        engine::Handle<Localized> pageTitle;
        std::vector<engine::Handle<engine::Button>> pageButtons;
        std::vector<engine::Handle<engine::Node>> pages;
        engine::Handle<engine::Node> tutorialHint;
        std::vector<std::string> pageTitles;
    };
    void SetParts(const Parts& parts);

    void ShowPage(int index);
    void OnPageClick(engine::Button& button);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _lootChanged.Reset(); }
    void Start() override { ShowPage(0); }

private:
    void RefreshTutorialHint();

    Parts _parts;
    std::vector<engine::Subscription> _pageClicks;
    engine::Subscription _lootChanged;
};
