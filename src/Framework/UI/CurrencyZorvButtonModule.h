#pragma once

#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Text/Text.h"
#include "Framework/UI/ZorvButtonModule.h"

#include <string>

namespace ZorvTools::UI {

/// Buys something with a currency when its button is clicked: with too little money it reports what is missing,
/// otherwise it takes the cost (unless told not to) and reports the purchase. A one-time module buys once per life.
class CurrencyZorvButtonModule : public ZorvButtonModule {
public:
    static void Describe(Fields<CurrencyZorvButtonModule>& fields);

    Event<> SuccessPurchase;
    /// The amount missing.
    Event<int> NotEnough;

    /// Sets what the button costs and shows the cost; does not clear an earlier purchase.
    void Init(int currencyIdx, int cost);
    int Cost() const { return _cost; }
    bool Bought() const { return _bought; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();

    bool _isAutoCharge = true;
    bool _isOneTimePurchase = true;
    Ref<UiImage> _icon;
    Ref<Text> _costText;
    /// The source named with the balance change.
    std::string _placement;
    /// A Currencies value.
    int _boundCurrency = 0;
    int _cost = 0;
    bool _bought = false;
};

} // namespace ZorvTools::UI
