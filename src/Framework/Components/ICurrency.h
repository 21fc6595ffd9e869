#pragma once

#include "Engine/Rendering/Texture.h"

#include <string>

namespace ZorvTools {

/// What a counter shows of a currency.
class ICurrency {
public:
    virtual ~ICurrency() = default;
    virtual std::string Name() const = 0;
    /// The picture beside the number; may be empty.
    virtual Ref<Texture> Icon() const = 0;
};

} // namespace ZorvTools
