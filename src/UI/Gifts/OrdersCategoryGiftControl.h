#pragma once

#include "Data/OrdersCategory.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <string>

class Text;
class UiImage;

/// The gift of the next locked orders category: it fills after each level, and when it is full it reveals the
/// category's name with a pulse.
class OrdersCategoryGiftControl : public Component {
public:
    static void Describe(Fields<OrdersCategoryGiftControl>& fields);

    void SetOrdersCategory(OrdersCategory category);
    float Progress() const { return _progress; }
    /// Clamped to 0..1; the percent text shows its whole percent.
    void SetProgress(float progress);
    /// Fills to giftProgress (clamped) over duration seconds after delay, on real time; a full gift then reveals
    /// its category. callback runs 0.3 s after the fill.
    void SetProgressWithAnimation(float giftProgress, float delay, float duration, std::function<void()> callback);
    /// The category's name once revealed; empty before a category is set.
    const std::string& SettingsName() const { return _settingsName; }

protected:
    void OnDestroy() override;

private:
    void ShowCompleteFx();

    Ref<UiImage> _fill;
    Ref<Text> _giftProgressValue;
    Ref<Text> _settingText;
    std::string _settingsName;
    float _progress = 0;
};
