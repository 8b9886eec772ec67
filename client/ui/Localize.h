#pragma once

#include <string>
#include <vector>

#include "client/context/ClientContext.h"
#include "client/ui/Locale.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

// The older translator of a plain label (the options screen's, the board's): it sets the
// label to its key's text, with text arguments, whenever it is enabled or its own
// LocaleChanged fires, and lets best fit shrink the label to half its font size.
class Localize : public engine::Component {
public:
    static engine::Event<>& LocaleChanged() { return ClientContext::Get<Events>().localeChanged; }
    static void FireLocaleChanged() { LocaleChanged().Invoke(); }

    // The key.
    const std::string& Text() const { return _text; }
    // Sets the key, drops the arguments and translates.
    void SetText(std::string key);
    // Keeps, in order, the text of each argument that has one.
    void SetTextWithArguments(std::string key, const Locale::Parameters& arguments);

    // Scene setting: the label, by default the one on this object.
    void SetLabel(engine::Text* label) { _label = label; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    struct Events {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        engine::Event<> localeChanged;
    };
    engine::Text* Label();
    void ProcessLocale();

    engine::Handle<engine::Text> _label;
    std::string _text;
    std::vector<std::string> _arguments;
    engine::Subscription _localeChanged;
};
