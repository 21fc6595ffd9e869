#pragma once

/// What a walk past the shop window asks of a character; the customer characters provide it.
class IPasserBy {
public:
    virtual ~IPasserBy() = default;

    /// Plays the walking cycle until Stay.
    virtual void Walk() = 0;
    /// Stands idle.
    virtual void Stay() = 0;
    /// Picks new hair, clothes and colours, so that the same pooled character looks like someone else.
    virtual void RandomizeLook() = 0;
};
