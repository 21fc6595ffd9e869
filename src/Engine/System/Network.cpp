/*
 * Holds a single reachability flag in a RunStatic, true at first, which the setter overwrites and
 * the getter returns.
 */
#include "Engine/System/Network.h"

#include "Engine/Core/RunState.h"

namespace {

struct NetworkState {
    bool reachable = true;
};

RunStatic<NetworkState> state;

} // namespace

bool Network::IsReachable() {
    return state->reachable;
}

void Network::SetReachable(bool reachable) {
    state->reachable = reachable;
}
