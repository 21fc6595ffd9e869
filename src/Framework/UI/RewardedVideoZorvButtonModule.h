#pragma once

#include "Engine/Core/Routine.h"
#include "Framework/UI/ZorvButtonModule.h"

#include <string>

namespace ZorvTools::UI {

/// Shows a rewarded advert when its button is clicked while one is ready, and keeps a ready view and a loading
/// view up to date by asking once a second of real time while enabled. After a watched advert it stops asking
/// until it is enabled again.
class RewardedVideoZorvButtonModule : public ZorvButtonModule {
public:
    static void Describe(Fields<RewardedVideoZorvButtonModule>& fields);

    /// Seconds of real time between two checks.
    static constexpr double StatusUpdaterInterval = 1;

    /// Raised just before the advert is asked for.
    Event<RewardedVideoZorvButtonModule&> AdsImpressionStarting;
    /// Raised when the advert has ended, with whether the reward was earned.
    Event<RewardedVideoZorvButtonModule&, bool> AdImpressionComplete;

    /// The last checked availability.
    bool IsAdsAvailable() const { return _isAdsAvailable; }
    const std::string& AdsPlacement() const { return _adsPlacement; }
    /// A new placement is checked at once when the checks are running.
    void SetAdsPlacement(std::string placement);
    bool IsPolling() const { return _poller.IsRunning(); }

    /// Shows the ready view exactly when an advert is available, the loading view otherwise.
    virtual void UpdateView();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnButtonClicked();
    virtual void OnAdsImpressionStarting() { AdsImpressionStarting.Raise(*this); }
    virtual void OnAdImpressionComplete(bool watched) { AdImpressionComplete.Raise(*this, watched); }

private:
    void StartPoller();
    void StopPoller();
    Routine Poll();

    Ref<SceneObject> _adsReadyView;
    Ref<SceneObject> _adsLoadingView;
    bool _isAdsAvailable = false;
    std::string _adsPlacement;
    RoutineHandle _poller;
};

} // namespace ZorvTools::UI
