#pragma once

/// What the device says of its connection. The game itself sends nothing; on the desktop the network counts as
/// reachable unless a test or the platform says otherwise.
class Network {
public:
    static bool IsReachable();
    static void SetReachable(bool reachable);
};
