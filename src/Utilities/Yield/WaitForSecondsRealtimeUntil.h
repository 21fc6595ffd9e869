#pragma once

#include "Utilities/Yield/WaitForSecondsUntilBase.h"

namespace Quib::Yield {

/// Resumes at the first test, once per period of real time, that finds the predicate true.
class WaitForSecondsRealtimeUntil final : public WaitForSecondsUntilBase {
public:
    using WaitForSecondsUntilBase::WaitForSecondsUntilBase;
    bool KeepWaiting() override { return IsKeepWaiting(true, true); }
};

} // namespace Quib::Yield
