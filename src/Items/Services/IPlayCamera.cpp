/*
 * Finds the play camera controller through the scene lookup, cached for the run.
 */
#include "Items/Services/IPlayCamera.h"

#include "Items/Services/ServiceLookup.h"

IPlayCamera* IPlayCamera::Instance() {
    return FindSceneService<IPlayCamera>();
}
