/*
 * Finds the level flow through the scene lookup, cached for the run.
 */
#include "Items/Services/ILevelFlow.h"

#include "Items/Services/ServiceLookup.h"

ILevelFlow* ILevelFlow::Instance() {
    return FindSceneService<ILevelFlow>();
}
