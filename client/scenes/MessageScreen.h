#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/context/ClientContext.h"
#include "client/ui/Locale.h"
#include "client/ui/Localized.h"
#include "client/ui/MessageView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Scene;
}

// The full-screen modal message, in a scene of its own loaded over whatever is shown. What it
// shows is kept in the client context, so a message can be asked for from anywhere, even while
// scenes change: the screen picks it up once it exists, and a later message replaces the one
// shown.
class MessageScreen final : public engine::Component {
public:
    static constexpr const char* SceneName = "Message";
    using Callback = std::function<void(MessageView::EventArgs&)>;

    // The message wanted.
    struct Wanted {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        std::string TitleKey;
        std::string TextKey;
        Locale::Parameters Parameters;
        bool CloseButton = false;
        // The buttons' labels, shown as written.
        std::vector<std::string> Buttons;
        // Told of any press, the close button's too; none closes the message and nothing else.
        Callback OnButtonClick;
        // The message scene is loaded or being loaded.
        bool showing = false;
    };
    static Wanted& Message() { return ClientContext::Get<Wanted>(); }

    // Adds the message scene to the scene manager.
    static void Register();
    static void Build(engine::Scene& scene);

    // Stores the message and loads the message scene if it is not there yet; ends once the
    // message is on screen.
    static engine::Routine Show(std::string titleKey, std::string textKey,
                                Locale::Parameters parameters, bool closeButton,
                                Callback onButtonClick, std::vector<std::string> buttons);
    // Runs the routine on the persistent runner, so that it ends even if the caller's scene goes.
    static void Auto(engine::Routine show);
    // Acts as if the close button of the message shown were pressed; nothing when none is.
    static void Hide();

    // The screen while the message scene is loaded.
    static MessageScreen* Instance() { return ClientContext::Instance<MessageScreen>().Get(); }

    // Scene settings: the message box, the canvas, and the templates of the text (Localized
    // in its children) and of a button (ButtonWithValue).
    struct Parts {
        engine::Handle<MessageView> messageView;
        engine::Handle<engine::Canvas> canvas;
        const engine::Template* textTemplate = nullptr;
        const engine::Template* buttonTemplate = nullptr;
    };
    void SetParts(const Parts& parts);

    MessageView* View() const { return _parts.messageView.Get(); }
    // Shows the message the statics describe.
    void Setup();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnViewButtonClicked(MessageView::EventArgs& args);

    Parts _parts;
    std::string _titleKey;
    std::string _textKey;
    Locale::Parameters _parameters;
    bool _closeButton = false;
    std::vector<std::string> _buttons;
    engine::Handle<engine::Node> _textContent;
    engine::Subscription _buttonClicked;
};
