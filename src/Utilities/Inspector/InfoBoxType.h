#pragma once

namespace Quib::Inspector {

/// How a designer note is shown.
enum class InfoBoxType { Info = 0, Warning = 1, Error = 2 };

} // namespace Quib::Inspector
