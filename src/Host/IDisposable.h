#pragma once

namespace Pallix {

/// An object that holds something to release before it goes, at a time its owner chooses.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Pallix
