#pragma once

#include "Utilities/Yield/WaitForSecondsUntilBase.h"

namespace Quib::Yield {

/// Resumes at the first test, once per period of game time, that finds the predicate true.
class WaitForSecondsUntil final : public WaitForSecondsUntilBase {
public:
    using WaitForSecondsUntilBase::WaitForSecondsUntilBase;
    bool KeepWaiting() override { return IsKeepWaiting(true, false); }
};

} // namespace Quib::Yield
