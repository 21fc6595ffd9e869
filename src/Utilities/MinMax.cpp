/*
 * Registers both ends of the range as named fields and draws from the shared random generator.
 */
#include "Utilities/MinMax.h"

#include "Engine/Math/Random.h"

namespace Quib {

void MinMax::Describe(Fields<MinMax>& fields) {
    fields.Add("Min", &MinMax::Min);
    fields.Add("Max", &MinMax::Max);
}

float MinMax::GetRandomBetween() const {
    return ::Random::Shared().Range(Min, Max);
}

} // namespace Quib
