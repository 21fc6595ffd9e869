#pragma once

#include "Data/OrdersCategory.h"
#include "Engine/Ui/Text/Text.h"
#include "Framework/UI/UiIntTextValue.h"
#include "UI/Gifts/Ui3dGiftView.h"

#include <functional>
#include <string>
#include <vector>

/// The gift of the next locked orders category on the unlock screen: it fills after each level, and when full it
/// reveals the category's name with a blink, a pulse, confetti and a cheer, and starts turning.
class OrdersCategoryGiftControl : public Component {
public:
    static void Describe(Fields<OrdersCategoryGiftControl>& fields);

    /// Puts in the gift of category, or the default one with a warning when the category has none.
    void SetOrdersCategory(OrdersCategory category);
    /// 0..1; writing clamps and shows the percentage.
    float Progress() const;
    void SetProgress(float progress);
    ZorvTools::UI::UiIntTextValue* Text() const { return _giftProgressValue.Get(); }
    /// Fills to giftProgress (clamped to 0..1) over duration seconds after delay seconds, celebrating a full gift;
    /// callback 0.3 s after the fill.
    void SetProgressWithAnimation(float giftProgress, float delay, float duration, std::function<void()> callback = {});
    /// The gift put in by SetOrdersCategory, or none.
    Ui3dGiftView* Gift() const { return _gift.Get(); }
    /// Whether the full gift turns.
    bool IsTurning() const { return _isTurning; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ShowCompleteFx();
    void ShowProgress(float progress);

    Ref<ZorvTools::UI::UiIntTextValue> _giftProgressValue;
    Ref<::Text> _settingText;
    float _angularSpeed = 90; ///< degrees per second
    Ref<Ui3dGiftView> _defaultGift;
    /// By the category's number; slots of numbers that no category has may stay empty.
    std::vector<Ref<Ui3dGiftView>> _gifts;
    std::string _settingsName;
    Ref<Ui3dGiftView> _gift;
    bool _isTurning = false;
};
