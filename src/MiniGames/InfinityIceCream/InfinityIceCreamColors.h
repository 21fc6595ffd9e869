#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Texture.h"

#include <vector>

/// The two flavours of an endless ice cream ball, as their textures.
class InfinityIceCreamColors {
public:
    static void Describe(Fields<InfinityIceCreamColors>& fields) {
        fields.Add("_scoop1", &InfinityIceCreamColors::_scoop1);
        fields.Add("_scoop2", &InfinityIceCreamColors::_scoop2);
    }

    InfinityIceCreamColors() = default;
    InfinityIceCreamColors(Ref<Texture> scoop1, Ref<Texture> scoop2) : _scoop1(scoop1), _scoop2(scoop2) {}

    Ref<Texture> Scoop1() const { return _scoop1; }
    Ref<Texture> Scoop2() const { return _scoop2; }

    /// Both textures are set.
    bool IsValid() const { return bool(_scoop1) && bool(_scoop2); }
    /// Both textures are among the given ones.
    bool IsMatched(const std::vector<Ref<Texture>>& textures) const;
    /// The same first and the same second flavour; the order matters.
    bool operator==(const InfinityIceCreamColors& other) const {
        return _scoop1 == other._scoop1 && _scoop2 == other._scoop2;
    }

private:
    Ref<Texture> _scoop1;
    Ref<Texture> _scoop2;
};
