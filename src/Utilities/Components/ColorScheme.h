#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Math/Color.h"

#include <vector>

/// A designer list of colours that the interface's colour-scheme components read by index.
class ColorScheme : public Asset {
public:
    static void Describe(Fields<ColorScheme>& fields);

    int Length() const { return int(_colors.size()); }
    /// White outside 0 ... Length - 1.
    Color operator[](int index) const { return index >= 0 && index < Length() ? _colors[size_t(index)] : Color::White; }
    /// Indices outside the scheme are ignored.
    void SetColor(int i, const Color& color) {
        if (i >= 0 && i < Length())
            _colors[size_t(i)] = color;
    }

private:
    std::vector<Color> _colors{Color::White};
};
