#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Text/Text.h"

#include <optional>
#include <string>

/// Fills the interface text on its object from a text key when its screen starts, in the font the texts of the
/// player's language are drawn with. A designer's text stays when the key has no text.
class LocalizedTextComponent : public Component {
public:
    static void Describe(Fields<LocalizedTextComponent>& fields);

    /// Puts in the key's text with value as its first value; without force, only when no text was set yet. A
    /// blank key with force clears the text. False when nothing was put in.
    bool SetText(const std::string& key, bool force = false, std::optional<std::string> value = std::nullopt);
    /// Puts text in as it is, with no look-up and no change of font.
    void ForceSetText(std::string text);
    /// Clears the text, then puts in the designer's key's text again.
    void ResetDefaults();
    /// The interface text's content; empty without one.
    std::string GetText() const;

protected:
    void OnStart() override;

private:
    Text* Target();

    Ref<Text> _targetText;
    std::string _key;
    bool _isUpperCase = false;
    bool _forceEnglishView = false;
    bool _isInited = false;
};
