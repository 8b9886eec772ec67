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
    _buyCoinsButton = parts.buyCoinsButton;
    _buyEssenceButton = parts.buyEssenceButton;
    _optionsButton = parts.optionsButton;
    _messageViewTemplate = parts.messageViewTemplate;
    _shopContentTemplate = parts.shopContentTemplate;
    _optionsContentTemplate = parts.optionsContentTemplate;
    _tutorialButtonTemplate = parts.tutorialButtonTemplate;
}

void HeaderEventListener::Awake() {
    if (_buyCoinsButton)
        _clicks.push_back(_buyCoinsButton->OnClick.Subscribe([this] { OnBuyCoinsClick(); }));
    if (_buyEssenceButton)
        _clicks.push_back(_buyEssenceButton->OnClick.Subscribe([this] { OnBuyEssenceClick(); }));
    if (_optionsButton)
        _clicks.push_back(_optionsButton->OnClick.Subscribe([this] { OnOptionsClick(); }));
}

void HeaderEventListener::OnBuyCoinsClick() {
    OpenShop("CoinsShop", Currency::Coins);
}

void HeaderEventListener::OnBuyEssenceClick() {
    OpenShop("EssenceShop", Currency::Essence);
}

void HeaderEventListener::OpenShop(const char* titleKey, Currency currency) {
    if (!_messageViewTemplate || !_shopContentTemplate) return;
    auto* view = _messageViewTemplate->Instantiate().GetComponent<MessageView>();
    engine::Node& content = _shopContentTemplate->Instantiate();
    if (auto* shop = content.GetComponent<PopupShopContentView>()) shop->Initialize(currency, view);
    if (view) view->Initialize(titleKey, content, true, {}, true);
}

void HeaderEventListener::OnOptionsClick() {
    if (!_messageViewTemplate || !_optionsContentTemplate || !_tutorialButtonTemplate) return;
    auto* view = _messageViewTemplate->Instantiate().GetComponent<MessageView>();
    engine::Node& content = _optionsContentTemplate->Instantiate();
    if (auto* options = content.GetComponent<OptionsContentView>()) options->Initialize();
    if (!view) return;
    view->Initialize("Settings", content, true, {_tutorialButtonTemplate}, true);
    const auto& buttons = view->Buttons();
    if (!buttons.empty() && buttons[TutorialButtonIndex]) {
        if (auto* tutorial = buttons[TutorialButtonIndex]->GetComponent<ButtonWithValue>())
            tutorial->Initialize("", "Tutorial", true);
    }
    _optionsClicked = view->ButtonClicked.Subscribe(
        [this](MessageView::EventArgs& args) { OnOptionsButtonClicked(args); });
}

void HeaderEventListener::OnOptionsButtonClicked(MessageView::EventArgs& args) {
    if (args.ButtonIndex == TutorialButtonIndex)
        LPClient::SendPacket(RequestFindGame{GameType::Tutorial});
}
