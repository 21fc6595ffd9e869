#pragma once

/// What analytics reads of the player's progress; the game supplies it from its saved state.
class IAnalyticsProgress {
public:
    virtual ~IAnalyticsProgress() = default;

    /// Ordinary (not VIP) levels the player has finished, 0 or more.
    virtual int CompletedCommonLevels() const = 0;
    /// Map objects that have a skin selected.
    virtual int PurchasedObjectsTotalCount() const = 0;
};
