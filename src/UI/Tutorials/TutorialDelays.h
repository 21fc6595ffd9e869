#pragma once

/// How long hints wait.
struct TutorialDelays {
    /// Seconds before a hint for a gesture the player has done before: an idle reminder.
    static constexpr float RepeatDelay = 7;
    /// Seconds before a tap hint on the interface.
    static constexpr float UiTapDelay = 0.3f;
};
