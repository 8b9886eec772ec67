#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/context/ClientContext.h"
#include "client/ui/Locale.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"

// Keeps the rich text label on its object translated: its key's text in the current locale,
// with parameters, and again at once whenever the language changes while it is enabled. A
// key the table does not hold is shown as written, so the label can carry a player's name.
class Localized : public engine::Component {
public:
    // Raised when the language changes; every enabled label translates itself again.
    static engine::Event<>& LocaleChanged() { return ClientContext::Get<Events>().localeChanged; }
    static void FireLocaleChanged() { LocaleChanged().Invoke(); }

    // The key's text, formatted when there are parameters; a key that no accessor has is
    // returned as it is.
    static std::string Localize(const std::string& key, const Locale::Parameters& parameters = {});

    // The empty key takes the label's own text as its key on the next translation; no key
    // (nullopt) empties the label.
    void SetKey(std::optional<std::string> key, Locale::Parameters parameters = {});
    void SetParameters(Locale::Parameters parameters);
    void ProcessLocale();
    // The label, looked up on this object when first needed.
    engine::Text* Text();
    const std::optional<std::string>& Key() const { return _key; }

    // Scene setting, read when the component wakes: parameters written as texts.
    void SetParams(std::vector<std::string> params) { _params = std::move(params); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Events {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        engine::Event<> localeChanged;
    };
    engine::Handle<engine::Text> _text;
    std::optional<std::string> _key = std::string();
    std::vector<std::string> _params;
    Locale::Parameters _objParams;
    engine::Subscription _localeChanged;
};
