#pragma once

#include "Engine/Core/Routine.h"
#include "Framework/GameData/Currencies.h"
#include "Framework/UI/HudManager.h"
#include "Framework/UI/ProgressBar.h"
#include "Framework/UI/ZorvButton.h"
#include "Items/Services/IEmojiAnnouncer.h"
#include "MiniGames/UIContainerType.h"
#include "UI/Announcers/Announcer.h"
#include "UI/Bubbles/IconSpeechBubble.h"
#include "UI/Bubbles/TextSpeechBubble.h"
#include "UI/Effects/Confetti.h"
#include "UI/Effects/VignetteEffect.h"
#include "UI/Hud/HudTargetCounters.h"

#include <functional>
#include <memory>
#include <vector>

class TargetBox;

/// The shop's heads-up display during play and between levels: the currency counters, the pause button, the
/// level's target counters, the bottle fill bar, the vignette and the banner lift. Other parts of the game find
/// the menu board, the announcer, the emoji layer and the confetti here.
class QuillHudManager : public ZorvTools::UI::HudManager, public IEmojiAnnouncer {
public:
    static void Describe(Fields<QuillHudManager>& fields);

    /// The display of the loaded scenes, or nullptr.
    static QuillHudManager* Instance() { return dynamic_cast<QuillHudManager*>(HudManager::Instance()); }

    static constexpr Vector2 MenuBoardBannerShift{0, 250};
    static constexpr Vector2 TargetsBannerShift{0, 200};
    static constexpr Vector3 BarShiftIn{0, 50, 0};
    static constexpr Vector3 BarShiftOut{0, -50, 0};
    static constexpr float BarShowHideTime = 0.25f; ///< seconds

    ::Announcer* GetAnnouncer() const { return _announcer.Get(); }
    /// The order board's rectangle, which the banner lift moves.
    UiRect* GetMenuBoard() const { return _menuBoard.Get(); }
    HudTargetCounters* GetContainersCountersManager() const { return _containersCountersManager.Get(); }
    /// The layer the emoji reactions appear on.
    UiRect* TipAnnouncerBase() const { return _tipAnnouncerBase.Get(); }
    ::Confetti* GetConfetti() const { return _confetti.Get(); }
    ZorvTools::UI::ZorvButton* MetaEditButton() const { return _metaEditButton.Get(); }
    /// The customer's quote.
    TextSpeechBubble* TextBubble() const { return _textBubble.Get(); }
    /// The good the customer asks for.
    IconSpeechBubble* IconBubble() const { return _iconBubble.Get(); }

    /// Builds the counters of containerType for boxes after delay seconds, replacing a build still waiting;
    /// None builds nothing.
    void InitForGameplay(UIContainerType containerType, std::vector<TargetBox*> boxes, bool reinit, float delay);
    /// Cancels a waiting build, puts the fill bar back and takes the counters down after delay seconds, then calls
    /// callback. instantDisable changes nothing.
    void DeinitGameplay(float delay, bool reinit, std::function<void()> callback = {}, bool instantDisable = false);
    /// Lifts the menu board and the counters above the banner, or lets them down; repeated states do nothing.
    void RecalculateForBanner(bool isBannerEnabled);
    /// Gives rect the counters' lower offset while the settings show the banner.
    static void RecalculateForBanner(UiRect& rect);
    /// Puts the listed currencies' counters above open screens, or back.
    void SetControlOnTop(bool onTop, const std::vector<Currencies>& currencies);
    /// Counts the counter to value over duration seconds (at once for 0 or less).
    void SetCurrency(Currencies currency, int value, float duration);
    /// Flies pictures of the currency from sourcePosition (world space) into its counter; the counter counts to
    /// valueGetter() at the first arrival, so the balance must already be saved.
    void SetCurrencyWithFx(Currencies currency, int increaseAmount, std::function<int()> valueGetter,
                           Vector3 sourcePosition, float counterIncreaseDuration);

    void ShowVignette();
    void HideVignette();
    /// The vignette once shown; nullptr before.
    VignetteEffect* Vignette() const { return _vignette.get(); }

    /// Slides the fill bar in at value (0..1) unless it is showing already; the caller keeps updating it.
    ZorvTools::UI::ProgressBar* ShowProgressBar(float value);
    /// Slides the fill bar out, then calls callback; at once when it is hidden.
    void HideProgressBar(std::function<void()> callback = {});
    bool IsProgressBarVisible() const { return _isProgressBarVisible; }
    /// Where the fill bar shows from now on; a showing bar moves there at once.
    void SetProgressBarAnchoredPosition(Vector2 position);
    void ResetProgressBarAnchoredPosition();

    void ShowPositiveEmoji(float delay) override;
    void ShowNegativeEmoji(float delay) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnPauseClicked();
    Routine InitCounters(UIContainerType containerType, std::vector<Ref<TargetBox>> boxes, bool reinit, float delay);
    void StopCountersInit();

    Ref<ZorvTools::UI::ZorvButton> _pauseButton;
    Ref<ZorvTools::UI::ZorvButton> _metaEditButton;
    Ref<HudTargetCounters> _containersCountersManager;
    Ref<::Announcer> _announcer;
    Ref<ZorvTools::UI::ProgressBar> _bottleProgressBar;
    Ref<UiRect> _menuBoard;
    Ref<UiRect> _tipAnnouncerBase;
    Ref<::Confetti> _confetti;
    Ref<TextSpeechBubble> _textBubble;
    Ref<IconSpeechBubble> _iconBubble;

    RoutineHandle _countersInit;
    std::unique_ptr<VignetteEffect> _vignette;
    bool _isBannerShifted = false;
    bool _isProgressBarVisible = false;
    Vector2 _progressBarDefaultPosition{0};
    Vector2 _progressBarDesiredPosition{0};
};
