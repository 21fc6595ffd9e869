/*
 * Holds the run's catalogue as a plain pointer it does not own. Current throws while that pointer
 * is null, whereas HasCurrent tests it without throwing.
 */
#include "Data/Catalogue/IItemsCatalogue.h"

#include "Engine/Core/RunState.h"

#include <stdexcept>

namespace {

RunStatic<IItemsCatalogue*>& Installed() {
    static RunStatic<IItemsCatalogue*> catalogue;
    return catalogue;
}

} // namespace

IItemsCatalogue& IItemsCatalogue::Current() {
    IItemsCatalogue* catalogue = *Installed();
    if (!catalogue)
        throw std::logic_error("no item catalogue is installed");
    return *catalogue;
}

bool IItemsCatalogue::HasCurrent() {
    return *Installed() != nullptr;
}

void IItemsCatalogue::SetCurrent(IItemsCatalogue* catalogue) {
    *Installed() = catalogue;
}
