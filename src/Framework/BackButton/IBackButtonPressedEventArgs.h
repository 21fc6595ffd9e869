#pragma once

#include "Framework/BackButton/BackButtonPressedEventResult.h"

namespace ZorvTools {

/// One back press as the handlers see it; every handler of one press gets the same arguments.
class IBackButtonPressedEventArgs {
public:
    virtual ~IBackButtonPressedEventArgs() = default;

    virtual BackButtonPressedEventResult Result() const = 0;
    virtual void SetResult(BackButtonPressedEventResult result) = 0;
};

} // namespace ZorvTools
