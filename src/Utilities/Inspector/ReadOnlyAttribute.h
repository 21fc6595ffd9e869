#pragma once

namespace Quib::Inspector {

/// Shows a designer field without letting it be edited. Read by the designers' tools only.
class ReadOnlyAttribute {};

} // namespace Quib::Inspector
