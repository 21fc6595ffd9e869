#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Text/Text.h"

#include <fmt/format.h>
#include <string>

namespace ZorvTools::UI {

/// A number shown in a text as prefix, value and postfix, joined without separators. T is a value type that fmt
/// can print; register each T used with REGISTER_COMPONENT in one source file.
template <class T>
class UiTextValue : public Component {
public:
    static void Describe(Fields<UiTextValue>& fields) {
        fields.Add("_text", &UiTextValue::_text);
        fields.Add("_prefix", &UiTextValue::_prefix);
        fields.Add("_postfix", &UiTextValue::_postfix);
        fields.Add("_value", &UiTextValue::_value);
    }

    /// The text written to; may be empty, in which case only the value is kept.
    Ref<::Text> GetText() const { return _text; }
    T Value() const { return _value; }
    /// Stores value and writes the text.
    void SetValue(T value) {
        _value = value;
        if (::Text* text = _text.Get())
            text->SetText(fmt::format("{}{}{}", _prefix, _value, _postfix));
    }

protected:
    Ref<::Text> _text;
    std::string _prefix;
    std::string _postfix;
    T _value{};
};

} // namespace ZorvTools::UI
