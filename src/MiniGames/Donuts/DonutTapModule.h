#pragma once

#include "Items/ActionModule.h"

class DonutTargets;

/// On each bolt of a layout: a tap on the bolt lifts, puts back or drops a donut there.
class DonutTapModule : public ActionModule {
public:
    static void Describe(Fields<DonutTapModule>& fields);

    void DoThing() override;

protected:
    /// Lets the bolt's tap run in every state of the puzzle.
    void OnStart() override;

private:
    Ref<DonutTargets> _target;
};
