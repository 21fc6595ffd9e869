/*
 * Registers the colour list as an asset with one described field.
 */
#include "Utilities/Components/ColorScheme.h"

REGISTER_ASSET(ColorScheme, Asset);

void ColorScheme::Describe(Fields<ColorScheme>& fields) {
    fields.Add("_colors", &ColorScheme::_colors);
}
