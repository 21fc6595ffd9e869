#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Utilities/SortingOrder.h"

#include <optional>
#include <span>
#include <vector>

/// The game's random choices, all drawn from the engine's shared generator: a float range includes both ends, an
/// integer range excludes the upper one, and a unit draw is a float in 0..1 with both ends.
namespace Quib::Random {

/// The unit draw scaled to d and truncated toward zero: 0..d-1, and d itself only for a unit draw of exactly 1.
int ThrowDice(int d = 6);
/// True when the unit draw is below 0.5.
bool FlipCoin();
/// A float from 0 to 1, both ends included.
float Range01();

/// x drawn from min..max; y the same as x when sameForAllAxes, else a second draw.
::Vector2 Vector2(float min, float max, bool sameForAllAxes = false);
/// One draw per axis between the pair of components, x first.
::Vector2 Vector2(const ::Vector2& from, const ::Vector2& to);
/// x drawn from min..max; y and z the same as x when sameForAllAxes, else drawn in the order y, z.
::Vector3 Vector3(float min, float max, bool sameForAllAxes = false);
/// One draw per axis between the pair of components, in the order x, y, z.
::Vector3 Vector3(const ::Vector3& from, const ::Vector3& to);

/// Red, green and blue each a unit draw, in that order; alpha 1.
::Color GetColor();
/// Red, green and blue each a whole number 0..255, in that order; alpha 255.
::Color32 GetColor32();

/// An index chosen with chances in proportion to the weights; ties go to the lower index, all-zero weights give 0,
/// and an empty list gives -1. One draw is made whatever the list.
int SelectFrom(std::span<const float> odds);
/// The first index whose own fresh unit draw falls below its chance (0..1), or -1; so earlier entries shadow later
/// ones.
int TrySelectFrom(std::span<const float> odds);

/// n distinct whole numbers of min..max-1, any two more than gap apart, or nothing when the request cannot be met (a
/// run can end short even when it could: fewer than n results are only given back with allowLessResults).
std::optional<std::vector<int>> RangeWithGaps(int min, int max, int n, int gap, bool allowLessResults = false,
                                              SortingOrder sortingOrder = SortingOrder::Undefined);
/// n floats of min..max, any two at least gap apart, from at most 10 * n draws; nothing when the request cannot be met.
std::optional<std::vector<float>> RangeWithGaps(float min, float max, int n, float gap, bool allowLessResults = false,
                                                SortingOrder sortingOrder = SortingOrder::Undefined);

} // namespace Quib::Random
