#pragma once

#include <string>
#include <utility>

namespace Quib::Inspector {

/// A unit or hint shown after a designer field, such as "frames" or "(0 = no limit)"; width 0 fits the text. Read by
/// the designers' tools only.
class PostfixAttribute {
public:
    explicit PostfixAttribute(std::string text, float width = 0.0f) : _text(std::move(text)), _width(width) {}

    const std::string& Text() const { return _text; }
    float Width() const { return _width; }

private:
    std::string _text;
    float _width;
};

} // namespace Quib::Inspector
