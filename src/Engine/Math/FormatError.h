#pragma once

#include <stdexcept>

/// Text that does not have the form a parser needs; the message quotes the text and names the form.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
