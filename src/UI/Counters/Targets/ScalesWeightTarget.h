#pragma once

#include "UI/Counters/Targets/IconTargetCounter.h"

class ScalesBox;

/// The scales' counter: the catalogue's good with the weight asked for. It never completes and bounces whenever
/// its scale goes over weight.
class ScalesWeightTarget : public IconTargetCounter {
public:
    static void Describe(Fields<ScalesWeightTarget>& fields);

    bool IsComplete() const override { return false; }
    using IconTargetCounter::InitWith;
    /// Shows the catalogue's good of item's GUID rather than item itself.
    void InitWith(::Item& item, int count, int order) override;
    /// For a scale, also writes its target weight with one decimal.
    void InitWith(TargetBox& box, int order) override;
    void Deinit() override;

protected:
    void OnItemCollected(::Item&) override {}
    void OnDestroy() override;

private:
    void OnOverweightChanged(bool overweight);

    Ref<::Text> _weightTargetText;
    Ref<ScalesBox> _scales;
};
