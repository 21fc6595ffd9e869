#pragma once

#include "Engine/Ui/Graphics/UiGraphic.h"
#include "Engine/Ui/UiGroup.h"

#include <functional>

/// A bubble of the customer's speech that pops in with a bounce and shrinks away. Showing a shown bubble or hiding
/// a hidden one only calls back.
class SpeechBubble : public Component {
public:
    static void Describe(Fields<SpeechBubble>& fields);

    static constexpr float DefaultShowDuration = 0.6f; ///< seconds
    static constexpr float DefaultHideDuration = 0.25f; ///< seconds
    static constexpr float ShowMaxScale = 1.3f;
    static constexpr float ShowStartScale = 0.01f;
    static constexpr float HideScale = 0.1f;

    float ShowDuration() const { return _showDuration; }
    void SetShowDuration(float seconds) { _showDuration = seconds; }
    float HideDuration() const { return _hideDuration; }
    void SetHideDuration(float seconds) { _hideDuration = seconds; }
    /// The body's colour; setting it colours the tail too.
    Color BackgroundColor() const;
    void SetBackgroundColor(Color color);

    /// Pops the bubble in after delay seconds; callback once it rests.
    void Show(float delay = 0, std::function<void()> callback = {});
    /// Shrinks the bubble away after delay seconds and switches it off; callback then.
    void Hide(float delay = 0, std::function<void()> callback = {});

protected:
    void OnDestroy() override;

    Ref<UiGroup> _group;
    Ref<UiGraphic> _background;
    Ref<UiGraphic> _pointer;

private:
    float _showDuration = DefaultShowDuration;
    float _hideDuration = DefaultHideDuration;
};
