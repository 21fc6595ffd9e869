#pragma once

#include "Framework/BackButton/IBackButtonPressedEventArgs.h"

namespace ZorvTools {

/// A layer of the interface that is offered the back button while it is registered with BackButtonController.
/// A handler that is an Object (a component) is skipped once it is gone; any other must be removed before it goes.
class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;

    /// Answers by setting the result; leaving it unset holds the back button.
    virtual void OnBackButtonPressed(IBackButtonPressedEventArgs& args) = 0;
};

} // namespace ZorvTools
