/*
 * Every change of key, parameters, language or enabled state ends in ProcessLocale, which rebuilds
 * the whole label from the stored key and parameters.
 */
#include "client/ui/Localized.h"

std::string Localized::Localize(const std::string& key, const Locale::Parameters& parameters) {
    const std::string* text = Locale::Find(key);
    if (!text) return key;
    return parameters.empty() ? *text : Locale::Format(*text, parameters);
}

void Localized::SetKey(std::optional<std::string> key, Locale::Parameters parameters) {
    _key = std::move(key);
    _objParams = std::move(parameters);
    ProcessLocale();
}

void Localized::SetParameters(Locale::Parameters parameters) {
    _objParams = std::move(parameters);
    ProcessLocale();
}

engine::Text* Localized::Text() {
    if (!_text) _text = GetComponent<engine::Text>();
    return _text.Get();
}

void Localized::ProcessLocale() {
    engine::Text* label = Text();
    if (!label) return;
    // The label's text is taken as the key just once, before a translation overwrites it; later
    // passes translate from the stored key.
    if (_key && _key->empty()) _key = label->GetText();
    if (_key && !_key->empty()) {
        label->SetText(Localize(*_key, _objParams));
    } else if (!label->GetText().empty()) {
        label->SetText({});
    }
}

void Localized::Awake() {
    // An empty scene list must not wipe parameters already set from code.
    if (!_params.empty()) _objParams.assign(_params.begin(), _params.end());
}

void Localized::OnEnable() {
    ProcessLocale();
    _localeChanged = LocaleChanged().Subscribe([this] { ProcessLocale(); });
}

void Localized::OnDisable() {
    _localeChanged.Reset();
}
