/*
 * Hands out tokens of one shared source, kept in a RunStatic inside the function.
 */
#include "Sound/EngineCancellationTokenSource.h"

#include "Engine/Core/RunState.h"

namespace Quib::SoundQuibger {

CancellationToken EngineCancellationTokenSource::GlobalToken() {
    static RunStatic<EngineCancellationTokenSource> global;
    return global->Token();
}

} // namespace Quib::SoundQuibger
