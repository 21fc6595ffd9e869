#pragma once

#include "Engine/Ui/Text/Text.h"
#include "UI/Counters/Targets/ContainerCounterContentBase.h"
#include "UI/Counters/Targets/TargetCounterBase.h"

/// A counter that shows how many goods its box still misses, and completes when none are left.
class QuantityTargetCounter : public TargetCounterBase {
public:
    static void Describe(Fields<QuantityTargetCounter>& fields);

    /// The content part found on the counter's object at set-up, or none.
    ContainerCounterContentBase* ContainerContent() const { return _containerContent.Get(); }
    int Total() const { return _total; }
    int Current() const { return _current; }
    /// Whether the number is shown at all.
    bool IsQuantityVisible() const;
    void SetIsQuantityVisible(bool visible);
    void SetValues(int current, int total);

    bool IsComplete() const override { return _current >= _total; }
    using TargetCounterBase::InitWith;
    void InitWith(::Item& item, int count, int order) override;
    void InitWith(TargetBox& box, int order) override;

protected:
    /// Runs when the last missing good arrives; hides the counter.
    virtual void CompleteTarget();
    void OnItemCollected(::Item& item) override;
    /// Writes the goods still missing; a finished counter keeps its last number.
    void RefreshNumber();

    Ref<::Text> _text;
    Ref<UiGroup> _textGroup;

private:
    Ref<ContainerCounterContentBase> _containerContent;
    int _total = 0;
    int _current = 0;
};
