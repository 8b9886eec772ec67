#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "client/context/ClientContext.h"
#include "client/ui/Localized.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Every popup of the game: a framed dialog with a translated title, the caller's content, an
// optional close button and an optional bar of buttons. Dialogs opened with sorting stack:
// each draws above the ones still open.
class MessageView : public engine::Component {
public:
    static constexpr int UnusedZ = std::numeric_limits<int32_t>::min();

    struct EventArgs {
        ::MessageView* MessageView = nullptr;
        // The index in the bar, or -1 for the close button.
        int ButtonIndex = -1;
        // A listener sets it to keep the dialog open.
        bool PreventClose = false;
    };

    // Scene setting: the dialog's parts.
    struct Parts {
        engine::Handle<engine::Canvas> canvas;
        engine::Handle<Localized> titleText;
        engine::Handle<engine::RectTransform> contentTransform;
        engine::Handle<engine::RectTransform> buttonsTransform;
        engine::Handle<engine::Button> closeButton;
        engine::Handle<engine::Node> buttonBar;
    };
    void SetParts(const Parts& parts);

    // The sorting order the next sorted dialog takes.
    static int NextZ() { return ClientContext::Get<Stack>().z; }

    // Puts the content into the dialog and a copy of each button template into its bar, and
    // shows the title and, when asked, the close button. With autoSorting the dialog draws
    // on the front layer above every sorted dialog still open; otherwise at forceZ, if given.
    // Initialising again replaces the bar's buttons.
    void Initialize(const std::string& titleKey, engine::Node& content, bool closeButton,
                    const std::vector<const engine::Template*>& buttonTemplates = {},
                    bool autoSorting = true, int forceZ = UnusedZ);
    void OnButtonClick(engine::Button& button);
    void OnCloseClick();
    void Close();

    engine::RectTransform* ContentTransform() const { return _parts.contentTransform.Get(); }
    const std::vector<engine::Handle<engine::Button>>& Buttons() const { return _buttons; }
    engine::Button* CloseButton() const { return _parts.closeButton.Get(); }
    engine::Node* ButtonBar() const { return _parts.buttonBar.Get(); }
    Localized* TitleText() const { return _parts.titleText.Get(); }
    engine::Canvas* Canvas() const { return _parts.canvas.Get(); }

    engine::Event<EventArgs&> ButtonClicked;

protected:
    void Awake() override;
    void OnDestroy() override { LowerZ(); }

private:
    void Report(int buttonIndex);
    void ClearButtons();
    // Gives back the sorting order this dialog took, once.
    void LowerZ();

    // The sorting order the next sorted dialog takes.
    struct Stack {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        int z = 0;
    };
    Parts _parts;
    std::vector<engine::Handle<engine::Button>> _buttons;
    std::vector<engine::Subscription> _buttonClicks;
    engine::Subscription _closeClick;
    bool _raisedZ = false;
    bool _closed = false;
};
