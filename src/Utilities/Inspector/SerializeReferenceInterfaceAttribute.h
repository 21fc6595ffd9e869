#pragma once

namespace Quib::Inspector {

/// Lets a designer field hold any implementation of an interface. Read by the designers' tools only.
class SerializeReferenceInterfaceAttribute {};

} // namespace Quib::Inspector
