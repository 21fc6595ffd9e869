#pragma once

/// What goods need of the heads-up display's emoji announcer: a happy or a sad face when a tapped good is right or
/// wrong for its box. The interface hands one in with SetCurrent; without one no face is shown.
class IEmojiAnnouncer {
public:
    virtual ~IEmojiAnnouncer() = default;

    /// delay: seconds before the face appears.
    virtual void ShowPositiveEmoji(float delay) = 0;
    virtual void ShowNegativeEmoji(float delay) = 0;

    static IEmojiAnnouncer* Current();
    static void SetCurrent(IEmojiAnnouncer* announcer);
};
