#pragma once

#include "Utilities/Yield/WaitForSecondsUntilBase.h"

namespace Quib::Yield {

/// Resumes at the first test, once per period of game time, that finds the predicate false.
class WaitForSecondsWhile final : public WaitForSecondsUntilBase {
public:
    using WaitForSecondsUntilBase::WaitForSecondsUntilBase;
    bool KeepWaiting() override { return IsKeepWaiting(false, false); }
};

} // namespace Quib::Yield
