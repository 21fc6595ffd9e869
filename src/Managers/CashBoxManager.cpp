/*
 * Runs one cash payment at a time, from laying out banknotes to reporting the finished change.
 * Prepare fills the table and the box, draws the sum the customer pays, and gives the difference
 * to the box as its target. From then on the table asks MoneyTapStatement about a tapped note, and
 * a refused note goes to OnMoneyTapStatementFailed. The box's events drive the rest: each value
 * change updates the screen, and completion is passed on through TargetCompleted with the surplus.
 */
#include "Managers/CashBoxManager.h"

#include "Data/Catalogue/IItemsCatalogue.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Items/Item.h"
#include "Items/Services/IItemsGameData.h"
#include "Managers/CashBoxScreen.h"
#include "MiniGames/CashBox/CashBoxTable.h"
#include "MiniGames/CashBox/CashTargetBox.h"

#include <stdexcept>
#include <vector>

REGISTER_COMPONENT(CashBoxManager, Component);

void CashBoxManager::Describe(Fields<CashBoxManager>& fields) {
    fields.Add("_table", &CashBoxManager::_table);
    fields.Add("_box", &CashBoxManager::_box);
    fields.Add("_screen", &CashBoxManager::_screen);
}

void CashBoxManager::OnEnable() {
    if (CashTargetBox* box = _box.Get()) {
        box->ValueChanged.Add(this, &CashBoxManager::OnBoxCollectedValueChanged);
        box->TargetCompleted.Add(this, &CashBoxManager::OnBoxTargetCompleted);
    }
}

void CashBoxManager::OnDisable() {
    if (CashTargetBox* box = _box.Get()) {
        box->ValueChanged.Remove(this, &CashBoxManager::OnBoxCollectedValueChanged);
        box->TargetCompleted.Remove(this, &CashBoxManager::OnBoxTargetCompleted);
    }
}

void CashBoxManager::Prepare(int total) {
    // Put away between payments; back on the counter for this one.
    Owner().SetActive(true);
    std::vector<Ref<Item>> banknotes;
    for (const CatalogueGood& good : IItemsCatalogue::Current().GetItems(ItemCategory::Money))
        if (Ref<Item> note = good.As<Item>())
            banknotes.push_back(note);
    CashBoxTable& table = *_table;
    CashTargetBox& box = *_box;
    table.InjectTapStatement([this](Item& note) { return MoneyTapStatement(note); },
                             [this](Item& note) { OnMoneyTapStatementFailed(note); });
    // The first banknote decides the number of copies for all of them. Each round adds one of
    // every note, so two copies of 1 and 5 are laid out as 1, 5, 1, 5.
    const int copies = banknotes.empty() ? 0 : table.GenerationItemsCountFor(*banknotes.front());
    std::vector<Ref<Item>> laidOut;
    for (int i = 0; i < copies; ++i)
        laidOut.insert(laidOut.end(), banknotes.begin(), banknotes.end());
    table.InitWith(laidOut, 0);
    box.InitWith(banknotes);
    // The sum is random, so it is drawn once and shared by the target and the screen. Paying 20
    // for a total of 12 makes the target 8.
    const int paid = CalculatePaidValue(total);
    table.GenerateItems({});
    _target = paid - total;
    box.SetTargetValue(_target);
    if (CashBoxScreen* screen = _screen.Get())
        screen->Init(total, paid);
}

int CashBoxManager::CalculatePaidValue(int total) {
    return CalculatePaidValue(total, GameSettings::RequireInstance().CustomerBanknotes());
}

// Takes a random choice between a single note above the total and a multiple of a smaller note.
// With notes 1, 5, 10, 20, 50 and a total of 12, the first candidate is 20: a roll of 0 passes on
// to 50, a roll of 1 pays 20, and a roll of 2 pays 20, 15 or 13 as multiples of 10, 5 or 1.
int CashBoxManager::CalculatePaidValue(int total, std::span<const int32_t> notes) {
    if (notes.empty() || notes.front() <= 0)
        throw std::invalid_argument("the customer's banknotes must be positive and ascending");
    // The added one keeps the result above the total even when the note divides it: a total of 20
    // in tens gives 30, not 20.
    const auto nextMultiple = [total](int note) { return note * (total / note + 1); };
    Random& random = Random::Shared();
    bool exact = false;
    bool skipped = false;
    for (size_t i = 0; i < notes.size(); ++i) {
        const int note = notes[i];
        if (note <= total) {
            exact = exact || note == total;
            continue;
        }
        const int roll = int(random.Range(0.0f, 1.0f) * 3);
        if (roll == 0) {
            skipped = true;
            continue;
        }
        // Multiples of smaller notes are considered only at the first note above the total, and
        // not when some note equals the total. A note that exceeds the total by less than the
        // smallest note is also taken as it is: with 5 as the smallest, a total of 18 is paid with
        // 20.
        if (roll == 1 || exact || skipped || note < total + notes.front())
            return note;
        size_t smaller = i;
        // Steps down at least one note and stops at each with even odds, so notes nearer the total
        // are likelier. Index 0 ends the walk.
        for (;;) {
            if (smaller <= 1) {
                smaller = 0;
                break;
            }
            --smaller;
            if (random.Range(0.0f, 1.0f) < 0.5f)
                break;
        }
        return nextMultiple(notes[smaller]);
    }
    // Reached when no note is above the total or every larger one was passed over. With 50 as the
    // largest note, a total of 120 gives 150 and a total of 12 gives 50.
    return nextMultiple(notes.back());
}

void CashBoxManager::Disable() {
    if (CashBoxTable* table = _table.Get())
        table->DestroyAllItems();
    // The bowl and the note tray stand in the customer's view; the next start screen shows the counter as before the
    // first payment.
    Owner().SetActive(false);
}

bool CashBoxManager::MoneyTapStatement(Item& banknote) {
    const CashTargetBox* box = _box.Get();
    // With 7 left to give, a 5 fits and a 10 is refused. Without a box every note is refused.
    const bool fits = box && box->ValueLeft() >= CashTargetBox::ValueOf(banknote);
    if (!fits)
        if (IItemsGameData* data = IItemsGameData::Current())
            data->PlayWrongItem();
    return fits;
}

void CashBoxManager::OnMoneyTapStatementFailed(Item& banknote) {
    Transform& pose = banknote.GetTransform();
    // The resting scale is read once, from the first refused note, and used for all later ones.
    // Reading it again during a bounce would take the enlarged scale for the resting one.
    if (!_scaleSaved) {
        _moneyInitialScale = pose.LocalScale();
        _moneyBounceScale = WrongBanknoteBounceScale * _moneyInitialScale;
        _scaleSaved = true;
    }
    Tweens::Kill(&pose);
    ZorvTools::Extensions::DOBounceSimple(pose, _moneyBounceScale, _moneyInitialScale, WrongBanknoteBounceTime);
    if (Rigidbody* body = banknote.GetRigidbody())
        body->AddForce({0, WrongBanknoteJumpForce, 0}, ForceKind::Impulse);
    if (CashBoxScreen* screen = _screen.Get())
        screen->BounceChange();
}

void CashBoxManager::OnBoxCollectedValueChanged(int changeLeft) {
    if (CashBoxScreen* screen = _screen.Get())
        screen->UpdateChange(changeLeft);
}

void CashBoxManager::OnBoxTargetCompleted() {
    const CashTargetBox* box = _box.Get();
    TargetCompleted.Raise(box ? box->CollectedValue() - _target : 0);
}
