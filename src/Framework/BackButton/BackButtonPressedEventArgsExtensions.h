#pragma once

#include "Framework/BackButton/IBackButtonPressedEventArgs.h"

namespace ZorvTools::BackButtonPressedEventArgsExtensions {

/// The handler consumes this press and every later one until it is removed.
inline void Hold(IBackButtonPressedEventArgs& args) {
    args.SetResult(BackButtonPressedEventResult::Hold);
}
/// The handler consumes this press only.
inline void Suppress(IBackButtonPressedEventArgs& args) {
    args.SetResult(BackButtonPressedEventResult::Suppress);
}
/// The press goes on to the handler below.
inline void PassThrough(IBackButtonPressedEventArgs& args) {
    args.SetResult(BackButtonPressedEventResult::PassThrough);
}

} // namespace ZorvTools::BackButtonPressedEventArgsExtensions
