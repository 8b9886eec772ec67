/*
 * Answers the header's buttons by building dialogs out of templates: each click instantiates a
 * message view and a content node, initializes the content and hands it to the view. A press on
 * the options dialog's bar button comes back through the subscription kept here and becomes a
 * request for a tutorial game. The parts have to be set before Awake, which subscribes only to the
 * buttons present at that moment.
 */
#include "client/lobby/listeners/HeaderEventListener.h"

#include "client/lobby/ui/PopupShopContentView.h"
#include "client/net/LPClient.h"
#include "client/ui/ButtonWithValue.h"
#include "client/ui/OptionsContentView.h"
#include "engine/core/Node.h"
#include "protocol/packets/lobby/RequestFindGame.h"

namespace {

constexpr int TutorialButtonIndex = 0;

}  // namespace

void HeaderEventListener::SetParts(const Parts& parts) {
    _parts = parts;
}

void HeaderEventListener::Awake() {
    if (_parts.buyCoinsButton)
        _clicks.push_back(_parts.buyCoinsButton->OnClick.Subscribe([this] { OnBuyCoinsClick(); }));
    if (_parts.buyEssenceButton)
        _clicks.push_back(
            _parts.buyEssenceButton->OnClick.Subscribe([this] { OnBuyEssenceClick(); }));
    if (_parts.optionsButton)
        _clicks.push_back(_parts.optionsButton->OnClick.Subscribe([this] { OnOptionsClick(); }));
}

void HeaderEventListener::OnBuyCoinsClick() {
    OpenShop("CoinsShop", Currency::Coins);
}

void HeaderEventListener::OnBuyEssenceClick() {
    OpenShop("EssenceShop", Currency::Essence);
}

void HeaderEventListener::OpenShop(const char* titleKey, Currency currency) {
    // Both templates are checked before either is instantiated, so a missing one leaves no
    // half-built dialog behind.
    if (!_parts.messageViewTemplate || !_parts.shopContentTemplate) return;
    auto* view = _parts.messageViewTemplate->Instantiate().GetComponent<MessageView>();
    engine::Node& content = _parts.shopContentTemplate->Instantiate();
    if (auto* shop = content.GetComponent<PopupShopContentView>()) shop->Initialize(currency, view);
    if (view) view->Initialize(titleKey, content, true, {}, true);
}

void HeaderEventListener::OnOptionsClick() {
    if (!_parts.messageViewTemplate || !_parts.optionsContentTemplate ||
        !_parts.tutorialButtonTemplate)
        return;
    auto* view = _parts.messageViewTemplate->Instantiate().GetComponent<MessageView>();
    engine::Node& content = _parts.optionsContentTemplate->Instantiate();
    if (auto* options = content.GetComponent<OptionsContentView>()) options->Initialize();
    if (!view) return;
    view->Initialize("Settings", content, true, {_parts.tutorialButtonTemplate}, true);
    // The buttons are read only after Initialize, which received the single bar template; its
    // place in that list, 0, is what TutorialButtonIndex refers to here and in the click handler.
    const auto& buttons = view->Buttons();
    if (!buttons.empty() && buttons[TutorialButtonIndex]) {
        if (auto* tutorial = buttons[TutorialButtonIndex]->GetComponent<ButtonWithValue>())
            tutorial->Initialize("", "Tutorial", true);
    }
    // One field holds the subscription, so the latest options dialog takes the place of the one
    // before.
    _optionsClicked = view->ButtonClicked.Subscribe(
        [this](MessageView::EventArgs& args) { OnOptionsButtonClicked(args); });
}

void HeaderEventListener::OnOptionsButtonClicked(MessageView::EventArgs& args) {
    if (args.ButtonIndex == TutorialButtonIndex)
        LPClient::SendPacket(RequestFindGame{GameType::Tutorial});
}
