/*
 * Adds the panel to the staggered show and hide as one more step, first on the way in and last on
 * the way out. On a reinit the panel is skipped and takes no step.
 */
#include "UI/Counters/CountersContainerWithBackground.h"

REGISTER_COMPONENT(CountersContainerWithBackground, CountersContainerBase);

void CountersContainerWithBackground::Describe(Fields<CountersContainerWithBackground>& fields) {
    fields.Add("_containerBackground", &CountersContainerWithBackground::_containerBackground);
}

void CountersContainerWithBackground::InternalShow(float delay, bool reinit) {
    if (ContainerBackground* background = _containerBackground.Get(); background && !reinit) {
        delay += StepDelay;
        background->Show(delay);
    }
    CountersContainerBase::InternalShow(delay, reinit);
}

void CountersContainerWithBackground::InternalHide(float& delay, bool reinit) {
    CountersContainerBase::InternalHide(delay, reinit);
    if (ContainerBackground* background = _containerBackground.Get(); background && !reinit) {
        // Delay goes back to the caller, so the callback waits for the panel too: two counters
        // from 0 hide at 0.1 and 0.2, the panel at 0.3, the callback at 0.7.
        delay += StepDelay;
        background->Hide(delay);
    }
}
