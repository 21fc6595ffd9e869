/*
 * Writes the total, the paid sum and the remaining change into their text fields, and bounces the
 * change line. Init fills all three without a bounce; UpdateChange rewrites only the change and
 * then bounces it. BounceChange can also be called alone, to draw attention to the line while its
 * amount stays the same. Text fields that are not bound are skipped.
 */
#include "Managers/CashBoxScreen.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Text/Text.h"
#include "Framework/Extensions/TweenExtensions.h"

#include <fmt/format.h>

REGISTER_COMPONENT(CashBoxScreen, Component);

void CashBoxScreen::Describe(Fields<CashBoxScreen>& fields) {
    fields.Add("_changeRoot", &CashBoxScreen::_changeRoot);
    fields.Add("_total", &CashBoxScreen::_total);
    fields.Add("_paid", &CashBoxScreen::_paid);
    fields.Add("_change", &CashBoxScreen::_change);
}

std::string CashBoxScreen::FormatMoney(int amount) {
    return fmt::format("$ {0:.2f}", double(amount));
}

void CashBoxScreen::Init(int total, int paid) {
    if (Text* text = _total.Get())
        text->SetText(FormatMoney(total));
    if (Text* text = _paid.Get())
        text->SetText(FormatMoney(paid));
    if (Text* text = _change.Get())
        text->SetText(FormatMoney(paid - total));
}

void CashBoxScreen::UpdateChange(int change) {
    if (Text* text = _change.Get())
        text->SetText(FormatMoney(change));
    BounceChange();
}

void CashBoxScreen::BounceChange() {
    Transform* root = _changeRoot.Get();
    if (!root)
        return;
    Tweens::Kill(root);
    // A bounce cut short must not leave the line bigger for the next one.
    if (!_changeScale)
        _changeScale = root->LocalScale();
    // Both scales come from the one remembered at the first bounce, so a later change to the
    // root's own scale is not picked up here.
    ZorvTools::Extensions::DOBounceSimple(*root, ChangeBounceScale * *_changeScale, *_changeScale, ChangeBounceTime);
}
