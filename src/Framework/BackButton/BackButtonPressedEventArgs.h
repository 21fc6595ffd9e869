#pragma once

#include "Framework/BackButton/IBackButtonPressedEventArgs.h"

namespace ZorvTools {

/// The arguments of one press, starting with no answer.
class BackButtonPressedEventArgs : public IBackButtonPressedEventArgs {
public:
    BackButtonPressedEventResult Result() const override { return _result; }
    void SetResult(BackButtonPressedEventResult result) override { _result = result; }

private:
    BackButtonPressedEventResult _result = BackButtonPressedEventResult::None;
};

} // namespace ZorvTools
