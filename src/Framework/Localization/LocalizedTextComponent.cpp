/*
 * Puts the text of a key into a Text component and sets the font to match. OnStart calls SetText
 * without force, which does nothing once _isInited is set, so a text that code put in before the
 * start is kept. ForceSetText sets the same flag but skips the look-up.
 */
#include "Framework/Localization/LocalizedTextComponent.h"

#include "Engine/Scene/SceneObject.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Framework/Localization/LocalizedTextExtensions.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <algorithm>
#include <cctype>

REGISTER_COMPONENT(LocalizedTextComponent, Component);

namespace {

// An empty string counts as blank too. The unsigned char parameter matters because isspace is
// undefined for negative values, which UTF-8 bytes can be as plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

void LocalizedTextComponent::Describe(Fields<LocalizedTextComponent>& fields) {
    fields.Add("_targetText", &LocalizedTextComponent::_targetText);
    fields.Add("_key", &LocalizedTextComponent::_key);
    fields.Add("_isUpperCase", &LocalizedTextComponent::_isUpperCase);
    fields.Add("_forceEnglishView", &LocalizedTextComponent::_forceEnglishView);
}

void LocalizedTextComponent::OnStart() {
    SetText(_key, false);
}

Text* LocalizedTextComponent::Target() {
    if (!_targetText)
        _targetText = &Quib::Extensions::GetRequiredComponent<Text>(Owner());
    return _targetText.Get();
}

bool LocalizedTextComponent::SetText(const std::string& key, bool force, std::optional<std::string> value) {
    Text& text = *Target();
    if (force) {
        // Clearing leaves _isInited as it was, so if no text was put in before, a later call
        // without force can still do so.
        if (IsBlank(key)) {
            text.SetText("");
            return true;
        }
    } else if (_isInited) {
        return false;
    }
    // Applies with force as well: a text already shown survives an unknown key. An empty Text goes
    // on and shows the key itself.
    if (!text.GetText().empty() && !LocalizationHelper::HasLocalizedMessage(key))
        return false;
    // A helper that names no font for the language leaves the text in the font it was drawn with.
    if (const std::string& font =
            _forceEnglishView ? LocalizationHelper::DefaultFont() : LocalizationHelper::CurrentFont();
        !font.empty())
        text.SetFontFile(font);
    const std::string found =
        value ? LocalizationHelper::GetLocalizedString(key, *value) : LocalizationHelper::GetLocalizedString(key);
    text.SetText(ToLocalizedUpper(found, _isUpperCase));
    _isInited = true;
    return true;
}

void LocalizedTextComponent::ForceSetText(std::string text) {
    Target()->SetText(std::move(text));
    _isInited = true;
}

void LocalizedTextComponent::ResetDefaults() {
    // Emptying the Text first lets SetText pass its check for an existing text, so the designer's
    // key replaces whatever was shown.
    Target()->SetText("");
    SetText(_key, true);
}

std::string LocalizedTextComponent::GetText() const {
    // Unlike Target, this does not search for the component, so the result is empty until one is
    // assigned or found.
    const Text* text = _targetText.Get();
    return text ? text->GetText() : std::string();
}
