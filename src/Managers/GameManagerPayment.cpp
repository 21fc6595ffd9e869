/*
 * Drives the end of a visit as a chain of delayed calls. StartCashBoxGameplay picks a price and
 * subscribes to the register, whose completion event leads through FinalizeCashBoxGameplay,
 * ShowResult and AfterResult to NextLevel; SkipCashBoxGameplay joins the chain at
 * FinalizeCashBoxGameplay. The locked category read in ShowResult is passed along to NextLevel, so
 * the progress shown and the progress stored concern the same one. Rewards depend on the save's
 * current level, so NextLevel, which advances it, has to come last.
 */
#include "Managers/GameManager.h"

#include "Customers/CustomerController.h"
#include "Customers/CustomersQueueController.h"
#include "Customers/HandedContainersAnchors.h"
#include "Customers/PassersController.h"
#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Feedbacks/FeedbacksLibrary.h"
#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Framework/Ads/AdsHelper.h"
#include "Framework/Analytics/AnalyticsHelper.h"
#include "Items/Boxes/OrderTray.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Item.h"
#include "Items/Tables/Table.h"
#include "Managers/CashBoxManager.h"
#include "Managers/GameCamera.h"
#include "Managers/TablesManager.h"
#include "MiniGames/CashBox/CashBoxTable.h"
#include "Rooms/SingleViewRoom.h"
#include "Screens/OptionsScreen/OptionsScreen.h"
#include "Screens/UnlockOrdersCategoryScreen/UnlockOrdersCategoryScreen.h"
#include "UI/Announcers/Announcer.h"
#include "UI/Hud/QuillHudManager.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <cmath>

// The end of a visit: the customer pays at the cash box, the result screen shows the reward, and the next level
// is loaded.

namespace {

constexpr const char* ShopInterstitial = "ad_interstitial_shop";

/// value / n rounded to the nearest integer, ties to even, times n.
int RoundTo(float value, int n) {
    // With n = 10 in the default rounding mode, 25 gives 2.5, then 2 and 20, while 35 gives 3.5,
    // then 4 and 40.
    return int(std::nearbyint(value / float(n))) * n;
}

// A max of zero or less means no limit: 120 with a max of 100 gives 100, with a max of 0 it stays
// 120.
int ClampMaxIfNotZero(int value, int max) {
    return max > 0 && max < value ? max : value;
}

} // namespace

void GameManager::StartCashBoxGameplay() {
    // Kinematic goods are no longer moved by gravity or contacts, so they keep their places once
    // the room geometry is hidden below.
    if (Table* table = _tableManager->GetTable())
        for (const Ref<Item>& good : table->Items())
            if (Item* live = good.Get())
                live->SetIsKinematic(true);
    if (SingleViewRoom* room = _tableManager->Room())
        room->SetGeometryActive(false);
    CashBoxManager& cash = CashBox();
    const Vector2Int price = GameSettings::RequireInstance().TotalPrice();
    // The two components are the ends of a price range; when y does not exceed x there is nothing
    // to draw from and x is the price.
    cash.Prepare(price.y > price.x ? Random::Shared().Range(price.x, price.y) : price.x);
    cash.TargetCompleted.Add(this, &GameManager::OnCashBoxTargetCompleted);
    _isPaying = true;
    SwitchToCashBox();
    if (const FeedbacksLibrary* feedbacks = FeedbacksLibrary::Instance())
        feedbacks->GOToCashBox().Play();
    After(ReactionDelay, [this] {
        if (_customers)
            _customers->TeleportCurrentCustomerToCashBox();
    });
}

// The callback is passed to the camera move, or called at once when there is no camera or target,
// so a caller waiting for it still goes on.
void GameManager::SwitchToCashBox(std::function<void()> callback) {
    if (PassersController* passers = _passers.Get())
        passers->Play();
    GameCamera* camera = GameCamera::Instance();
    CashBoxTable* table = CashBox().Table();
    Camera* target = table ? table->GameplayCamera() : nullptr;
    if (camera && target)
        camera->TranslateTo(*target, FastCameraSwitchTime, 0, Callback<>(this, [callback] {
            if (callback)
                callback();
        }));
    else if (callback)
        callback();
}

void GameManager::OnCashBoxTargetCompleted(int) {
    // The register keeps this handler only for the payment in hand, so a later payment cannot end a visit twice.
    if (CashBoxManager* cash = _cashBox.Get())
        cash->TargetCompleted.Remove(this, &GameManager::OnCashBoxTargetCompleted);
    if (!_isPaying)
        return;
    _isPaying = false;
    GameCamera* camera = GameCamera::Instance();
    CashBoxTable* table = CashBox().Table();
    Camera* target = table ? table->CustomerCamera() : nullptr;
    if (camera && target)
        camera->TranslateTo(*target, SlowCameraSwitchTime);
    After(CashBoxFinalizeDelay, [this] { FinalizeCashBoxGameplay(); });
    After(CashBoxPraiseDelay, [this] {
        if (_hudManager && _hudManager->GetAnnouncer())
            _hudManager->GetAnnouncer()->ShowGood();
        if (const FeedbacksLibrary* feedbacks = FeedbacksLibrary::Instance())
            feedbacks->TargetCompleted().Play();
    });
}

void GameManager::SkipCashBoxGameplay() {
    SwitchToCustomer(0);
    FinalizeCashBoxGameplay();
}

// Input stays off from here until ShowResult turns it on again, either directly or in the callback
// that receives the screen.
void GameManager::FinalizeCashBoxGameplay() {
    SetIsInputEnabled(false);
    After(ResultDelay, [this] { ShowResult(); });
    Ref<Transform> handed;
    CustomersOrder::TargetSetting setting = CustomersOrder::TargetSetting::BaseBoxes;
    // A single finished order is handed over as its own box, with the anchor kind taken from the
    // order. For any other count, zero included, a cloned tray combines the list and the kind
    // stays BaseBoxes.
    if (_finishedOrders.size() == 1) {
        if (TargetBox* box = _finishedOrders.front().Get())
            handed = &box->GetTransform();
        if (_order)
            setting = _order->Setting();
    } else if (OrderTray* source = ItemsLibrary::Instance()->GetOrderTray().Get()) {
        OrderTray& tray = World::Current().Clone(*source);
        tray.CombineOrders(_finishedOrders);
        handed = &tray.GetTransform();
    }
    _finishedOrders.clear();
    CustomerController* customer = _customers ? _customers->CurrentCustomer() : nullptr;
    if (customer) {
        // The callback holds a Ref of its own and checks it, because the queue may be gone by the
        // time it runs.
        Ref<CustomersQueueController> queue = _customers;
        customer->TakeOrderAndGo(HandedContainersAnchors::ContainerOf(setting), Callback<>(this, [queue] {
                                     if (CustomersQueueController* live = queue.Get())
                                         live->FreeCurrentCustomer({});
                                 }));
        // handed is empty when the box no longer exists or there is no tray template; the customer
        // then leaves without a container.
        if (Transform* container = handed.Get())
            customer->GrabContainer(*container);
    }
    _isLevelInProgress = false;
    AnalyticsHelper::TrackLevelCompleted();
}

void GameManager::ShowResult() {
    GameSaveData& save = GameSaveData::Instance();
    GameSettings& settings = GameSettings::RequireInstance();
    std::optional<OrdersCategory> lockedCategory = save.GetNextLockedOrdersCategory();
    UnlockOrdersCategoryScreen::Input input;
    input.Reward = CalculateLevelReward();
    if (lockedCategory) {
        input.ShowProgress = true;
        input.Category = *lockedCategory;
        // This is still the value from before the level, because NextLevel adds the increase
        // later: with 40 stored and an increase of 25 the screen gets both numbers, and NextLevel
        // then writes 65.
        input.Progress = save.NextOrderCategoryProgress();
        input.ProgressIncrease = settings.GetNextOrderCategoryIncrease(*lockedCategory);
    }
    if (!settings.IsUnlockScreenEnabled()) {
        SetIsInputEnabled(true);
        AfterResult(lockedCategory);
        return;
    }
    Ref<GameManager> self = this;
    UnlockOrdersCategoryScreen::Show(
        input,
        [self, lockedCategory](std::monostate) {
            if (self)
                self->AfterResult(lockedCategory);
        },
        false, {},
        [self](UnlockOrdersCategoryScreen& screen) {
            if (!self)
                return;
            self->SetIsInputEnabled(true);
            self->_rewardControlPosition = &UnlockOrdersCategoryScreen::GetRewardControlPosition;
            screen.ScreenClosing.Add(&*self, [self](UnlockOrdersCategoryScreen&) {
                if (self)
                    self->SwitchToCustomer(ResultClosingCameraDelay);
            });
        });
}

void GameManager::AfterResult(std::optional<OrdersCategory> lockedCategory) {
    auto next = [self = Ref<GameManager>(this), lockedCategory] {
        if (self)
            self->NextLevel(lockedCategory);
    };
    // The setting counts levels from one and CurrentLevel from zero, and NextLevel has not
    // advanced it yet: a setting of 3 matches a CurrentLevel of 2. On that level the rating prompt
    // takes the place of the ad.
    if (GameSettings::RequireInstance().ShowRateUsAfterLevel() == GameSaveData::Instance().CurrentLevel() + 1)
        RateUsScreen::ShowIfRequired(next);
    else
        ZorvTools::AdsHelper::ShowInterstitial(ShopInterstitial, Callback<>(this, next));
}

void GameManager::NextLevel(std::optional<OrdersCategory> lockedCategory) {
    GameSaveData& save = GameSaveData::Instance();
    GameSettings& settings = GameSettings::RequireInstance();
    // With no category left to unlock the default increase is used, so progress keeps filling and
    // the turn can pass between unlocked categories.
    save.SetNextOrderCategoryProgress(save.NextOrderCategoryProgress() +
                                      (lockedCategory ? settings.GetNextOrderCategoryIncrease(*lockedCategory)
                                                      : settings.GetDefaultOrderCategoryIncrease()));
    if (save.IsNextOrderCategoryAvailable()) {
        // Progress starts again from zero; an amount beyond what was needed is not carried over.
        save.SetNextOrderCategoryProgress(0);
        if (lockedCategory) {
            save.SetOrdersCategoryUnlocked(*lockedCategory);
            save.SetCurrentOrderCategory(*lockedCategory);
            save.SetForcedOrderCategory(*lockedCategory);
        } else {
            save.SetCurrentOrderCategory(save.GetNextUnlockedOrdersCategory());
        }
    }
    // Asked before LoadComplexOrder, while the order is still the one just played. A VIP level
    // moves the VIP sequence on and leaves the count of common levels alone.
    if (IsOrderExistsAndVIP())
        save.MoveToNextVipLevel(true);
    else
        save.SetCompletedCommonLevels(save.CompletedCommonLevels() + 1);
    save.SetCurrentDay(save.CurrentDay() + 1);
    save.SetCurrentLevel(save.CurrentLevel() + 1);
    save.Save();
    LoadComplexOrder(false, false);
    if (CashBoxManager* cash = _cashBox.Get())
        cash->Disable();
    ShowMetaGameOrStartCustomersOrder(false, {});
}

RewardControl::Input GameManager::CalculateLevelReward() {
    GameSettings& settings = GameSettings::RequireInstance();
    GameSaveData& save = GameSaveData::Instance();
    const bool isVip = IsOrderExistsAndVIP();
    const int level = save.CurrentLevel();
    const int period = isVip ? settings.ResultMoneyVipMultiplierPeriod() : settings.ResultMoneyMultiplierPeriod();
    const float baseMultiplier = isVip ? settings.ResultMoneyVipMultiplier() : settings.ResultMoneyMultiplier();
    const float step = isVip ? settings.ResultMoneyVipMultiplierStep() : settings.ResultMoneyMultiplierStep();
    // The integer division raises the multiplier once per period: base 2, step 0.5 and period 5
    // give 2 + 2 * 0.5 = 3 at level 12. Testing the period first also prevents a division by zero.
    const float multiplier = period >= 1 && step > 0 ? baseMultiplier + float(level / period) * step : baseMultiplier;
    int base = 0;
    if (level == 0) {
        base = settings.FirstLevelMoneyReward();
    } else if (isVip) {
        int reward = settings.ResultMoneyVipReward();
        if (settings.OfferVipRewardFree())
            reward = RoundTo(multiplier * float(reward), RewardRounding);
        base = ClampMaxIfNotZero(reward, settings.ResultMoneyVipMax());
    } else {
        base = settings.ResultMoneyReward();
    }
    const int multiplied = save.CancelAdditionalRewardOnResult(isVip)
                               ? 0
                               : ClampMaxIfNotZero(RoundTo(multiplier * float(base), RewardRounding),
                                                   isVip ? settings.ResultMoneyVipMax() : settings.ResultMoneyMax());
    RewardControl::Input input;
    input.MoneyReward = base;
    input.MultipliedReward = multiplied;
    // Taken from the amounts after rounding and the limit, not from multiplier: a base of 50
    // tripled to 150 and limited to 120 shows 2.4. A zero base is kept out of the division.
    input.Multiplier = settings.ShowMultiplierOnResult() && base != 0 ? float(multiplied) / float(base) : 0.0f;
    Ref<GameManager> self = this;
    input.GetBaseReward = [self, base](float delay) {
        if (self)
            self->PayReward(base, "result", delay);
    };
    // Pays only the part above the base, since GetBaseReward pays the base: 50 and then 70 make up
    // a multiplied reward of 120.
    input.GetExtraReward = [self, base, multiplied] {
        if (self)
            self->PayReward(multiplied - base, "result_x3", 0);
    };
    return input;
}

// The balance changes at once; only the counter effect and its feedback wait for the delay, so the
// payment does not depend on them. For a VIP order the placement "result" becomes "vip_result".
void GameManager::PayReward(int amount, std::string placement, float delay) {
    if (IsOrderExistsAndVIP())
        placement = "vip_" + placement;
    GameSaveData::AddMoney(amount, placement);
    Quib::Extensions::Delayed(
        *this,
        [this, amount] {
            if (QuillHudManager* hud = _hudManager.Get()) {
                const Vector3 from = _rewardControlPosition ? _rewardControlPosition() : Vector3(0);
                hud->SetCurrencyWithFx(
                    Currencies::Bucks, amount, [] { return GameSaveData::GetMoney(); }, from, CounterCountTime);
            }
            if (const FeedbacksLibrary* feedbacks = FeedbacksLibrary::Instance())
                feedbacks->CashBoxMoneyTap().Play();
        },
        delay);
}
