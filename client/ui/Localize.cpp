/*
 * Translates a plain label again when its key is set, when it is enabled and when its event fires.
 * The setters replace key and arguments together before translating, so one key never gets
 * another's arguments. An empty or unknown key leaves the label as it was.
 */
#include "client/ui/Localize.h"

#include "engine/core/Node.h"
#include "engine/platform/Log.h"

void Localize::SetText(std::string key) {
    _text = std::move(key);
    _arguments.clear();
    ProcessLocale();
}

void Localize::SetTextWithArguments(std::string key, const Locale::Parameters& arguments) {
    _text = std::move(key);
    _arguments.clear();
    for (const Locale::Parameter& argument : arguments) {
        // An empty text leaves no gap, so later ones move down: with "a", "" and "b", placeholder
        // {1} gets "b".
        if (std::string text = Locale::TextOf(argument); !text.empty()) {
            _arguments.push_back(std::move(text));
        }
    }
    ProcessLocale();
}

engine::Text* Localize::Label() {
    if (!_label) _label = GetComponent<engine::Text>();
    return _label.Get();
}

void Localize::ProcessLocale() {
    if (_text.empty()) return;
    const std::string* text = Locale::Find(_text);
    if (!text) {
        engine::Log::Error("<" + _text + "> is not localized.");
        return;
    }
    engine::Text* label = Label();
    if (!label) return;
    label->SetText(
        _arguments.empty()
            ? *text
            : Locale::Format(*text, Locale::Parameters(_arguments.begin(), _arguments.end())));
}

void Localize::OnEnable() {
    ProcessLocale();
    _localeChanged = LocaleChanged().Subscribe([this] { ProcessLocale(); });
}

void Localize::Start() {
    engine::Text* label = Label();
    if (!label) return;
    if (label->ResizeTextForBestFit()) {
        const engine::Node* parent = GetNode().Parent();
        engine::Log::Warning("Best fit should be turned off for localized labels. " +
                             GetNode().Name() + " < " + (parent ? parent->Name() : ""));
    }
    label->SetResizeTextMaxSize(label->FontSize());
    // A font size of 40 gives best fit the range 20 to 40, so it can shrink the text but not
    // enlarge it.
    label->SetResizeTextMinSize(label->FontSize() / 2);
    label->SetResizeTextForBestFit(true);
}

void Localize::OnDisable() {
    _localeChanged.Reset();
}
