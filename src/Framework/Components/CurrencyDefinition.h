#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Fields.h"
#include "Framework/Components/ICurrency.h"

namespace ZorvTools {

/// A currency's name and icon as the designers set them.
class CurrencyDefinition : public Asset, public ICurrency {
public:
    static void Describe(Fields<CurrencyDefinition>& fields);

    std::string Name() const override { return _name; }
    Ref<Texture> Icon() const override { return _icon; }

private:
    std::string _name;
    Ref<Texture> _icon;
};

} // namespace ZorvTools
