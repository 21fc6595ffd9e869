#pragma once

#include "Engine/Ui/Canvas.h"
#include "Framework/Components/CurrencyDefinition.h"
#include "Framework/Singletons/Singleton.h"
#include "Framework/UI/CurrencyControl.h"
#include "Framework/UI/UiShadow.h"

#include <functional>
#include <vector>

namespace ZorvTools::UI {

/// Base of the heads-up display: the currency counters, each paired by index with its definition, and the shade
/// that covers screen changes. The game's display derives from it.
class HudManager : public Singleton<HudManager> {
public:
    static void Describe(Fields<HudManager>& fields);

    Ref<::Canvas> GetCanvas() const { return _canvas; }
    Ref<UiRect> RootTransform() const { return _rootTransform; }

    /// Shows every counter's currency at 0.
    void InitCurrencyControls();
    /// idx must be a valid currency index.
    const CurrencyDefinition& GetCurrencyDefinition(int idx) const;
    CurrencyControl& GetCurrencyControl(int idx) const;

    /// Covers the screen after delay seconds and runs callback once covered.
    void ShowTransitShadow(std::function<void()> callback = {}, float delay = 0.0f);
    /// Uncovers the screen and runs callback once clear.
    void HideTransitShadow(std::function<void()> callback = {});

protected:
    /// Sets up the counters when every definition has its counter; a derived display calls this first.
    void OnCreate() override;
    void OnDestroy() override { Singleton<HudManager>::OnDestroy(); }

private:
    Ref<::Canvas> _canvas;
    Ref<UiRect> _rootTransform;
    std::vector<Ref<CurrencyDefinition>> _currencyDefinitions;
    std::vector<Ref<CurrencyControl>> _currencyControls;
    Ref<UiShadow> _shadow;
};

} // namespace ZorvTools::UI
