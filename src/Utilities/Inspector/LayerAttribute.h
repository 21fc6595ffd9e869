#pragma once

namespace Quib::Inspector {

/// Shows a whole-number designer field as an object layer. Read by the designers' tools only.
class LayerAttribute {};

} // namespace Quib::Inspector
