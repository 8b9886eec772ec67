#pragma once

#include <vector>

#include "client/ui/MessageView.h"
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "protocol/model/Currency.h"

// The lobby header's buttons: the coin and essence shops and the options dialog, whose one
// bar button starts the tutorial battle again.
class HeaderEventListener final : public engine::Component {
public:
    // Scene settings: the buttons this listener answers, and the templates of the dialog, of
    // the popup shop's (PopupShopContentView) and the options' contents, and of the options'
    // tutorial button (ButtonWithValue).
    struct Parts {
        engine::Handle<engine::Button> buyCoinsButton;
        engine::Handle<engine::Button> buyEssenceButton;
        engine::Handle<engine::Button> optionsButton;
        const engine::Template* messageViewTemplate = nullptr;
        const engine::Template* shopContentTemplate = nullptr;
        const engine::Template* optionsContentTemplate = nullptr;
        const engine::Template* tutorialButtonTemplate = nullptr;
    };
    void SetParts(const Parts& parts);

    void OnBuyCoinsClick();
    void OnBuyEssenceClick();
    void OnOptionsClick();

protected:
    void Awake() override;

private:
    void OpenShop(const char* titleKey, Currency currency);
    void OnOptionsButtonClicked(MessageView::EventArgs& args);

    Parts _parts;
    std::vector<engine::Subscription> _clicks;
    engine::Subscription _optionsClicked;
};
