/*
 * Holds the installed shadow as a plain pointer in one function-local static, which both the
 * getter and setter reach through Installed.
 */
#include "Framework/UI/ITransitShadow.h"

#include "Engine/Core/RunState.h"

namespace ZorvTools::UI {

namespace {

RunStatic<ITransitShadow*>& Installed() {
    static RunStatic<ITransitShadow*> shadow;
    return shadow;
}

} // namespace

ITransitShadow* TransitShadow() {
    return *Installed();
}
void SetTransitShadow(ITransitShadow* shadow) {
    *Installed() = shadow;
}

} // namespace ZorvTools::UI
