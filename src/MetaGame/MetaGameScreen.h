#pragma once

#include "Data/CustomerType.h"
#include "Framework/UI/UiScreen.h"
#include "Screens/ScreenMotion.h"

#include <variant>

class Text;
namespace ZorvTools::UI {
class ZorvButton;
}

struct MetaGameScreenInput {
    /// Opened at start-up rather than after a level.
    bool IsColdStart = false;
    /// Who the visit after this one brings to the counter.
    CustomerType CurrentCustomerType = CustomerType::AnyCommon;
};

/// Between levels: the shop's front with a play button that sends the player to the next customer.
class MetaGameScreen : public ZorvTools::UI::UiScreen<MetaGameScreen, MetaGameScreenInput, std::monostate>,
                       public ScreenMotion {
public:
    using Input = MetaGameScreenInput;

    static void Describe(Fields<MetaGameScreen>& fields);

    /// Whether the screen opens after the level of that index: after every level.
    static bool IsRequiredToShow(int) { return true; }
    static bool IsAvailableToShow() { return true; }

    void Close(std::monostate result = {}) override;

protected:
    void OnLoaded(Input input) override;
    void OnDestroy() override;

private:
    void OnPlayClicked();

    Ref<UiGroup> _content;
    Ref<ZorvTools::UI::ZorvButton> _playButton;
    Ref<Text> _dayText;

    CustomerType _customerType = CustomerType::AnyCommon;
    bool _isClosing = false;
};
