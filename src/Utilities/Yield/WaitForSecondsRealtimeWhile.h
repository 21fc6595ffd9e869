#pragma once

#include "Utilities/Yield/WaitForSecondsUntilBase.h"

namespace Quib::Yield {

/// Resumes at the first test, once per period of real time, that finds the predicate false.
class WaitForSecondsRealtimeWhile final : public WaitForSecondsUntilBase {
public:
    using WaitForSecondsUntilBase::WaitForSecondsUntilBase;
    bool KeepWaiting() override { return IsKeepWaiting(false, true); }
};

} // namespace Quib::Yield
