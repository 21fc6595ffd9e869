#pragma once

#include "Data/Orders/ComplexOrder.h"
#include "Data/Orders/CustomersOrder.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Collider.h"
#include "Framework/Singletons/Singleton.h"
#include "Framework/Splash/AppSimpleSplashOptions.h"
#include "Items/Services/ILevelFlow.h"
#include "UI/Hud/IHudPauseFlow.h"
#include "UI/RewardControl/RewardControl.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AppSplash;
class BaseLevel;
class Camera;
class CashBoxManager;
class CustomersQueueController;
class GameInput;
class Item;
class MenuBoard;
class MenuComposer;
class PassersController;
class PointerInput;
class QuillHudManager;
class StartScreen;
class TablesManager;
class TargetBox;
class TargetBoxesManager;
class Transform;
class TutorialController;
enum class MenuBoardPageStatus : int32_t;
struct StartScreenInput;

/// The game controller: starts the game behind the splash and runs each customer's visit, from the start screen
/// through the menu board, the parts of the order, the customer's reaction and the well-done screen to the cash box,
/// the reward and the next customer. Everything runs on callbacks, delayed steps and two routines.
class GameManager : public ZorvTools::Singleton<GameManager>, public IHudPauseFlow, public ILevelFlow {
public:
    using ZorvTools::Singleton<GameManager>::Instance;

    static constexpr float FastCameraSwitchTime = 0.55f; ///< seconds
    static constexpr float SlowCameraSwitchTime = 0.9f; ///< seconds
    static constexpr float MasterVolume = 0.8f;
    static constexpr float SFXVolume = 0.8f;
    static constexpr float BGMVolume = 0.7f;
    static constexpr int TargetFrameRate = 60;
    static constexpr float ReactionDelay = 0.275f; ///< seconds from the camera's start to the customer's reaction
    static constexpr float CountersHideDelay = 0.5f; ///< seconds
    static constexpr float SingleVisitStartDelay = 0.4f; ///< seconds, for a pre-generating table
    static constexpr float CatchDelay = 1.0f; ///< seconds after the last good is out
    static constexpr float PreGenerationLayerRestore = 2.0f; ///< seconds
    static constexpr float MenuBoardShowDelay = 0.25f; ///< seconds
    static constexpr float CashBoxFinalizeDelay = 0.63f; ///< seconds
    static constexpr float CashBoxPraiseDelay = 0.9f; ///< seconds
    static constexpr float ResultDelay = 1.5f; ///< seconds
    static constexpr float ResultClosingCameraDelay = 0.6f; ///< seconds
    static constexpr float CounterCountTime = 1.5f; ///< seconds
    static constexpr int RewardRounding = 5;
    static inline const Vector3 ResultBoxPosition{0.0f, 0.7f, -4.3f};
    /// How far apart the finished orders behind the third wait, centre to centre.
    static constexpr float FinishedBoxStep = 1.5f;
    /// Height of a finished order over the tables' floor: it waits on the counter top, in the customer's view.
    static constexpr float FinishedBoxHeight = 6.5f;
    /// Where the count-th finished order of a visit waits, local to the tables, in the customer's view and out of
    /// the cash box's, which looks at the counter right of the customer, and short of the tables' goods: the first
    /// behind the jar, the second on the near edge beside the bell, the third behind the two; any later ones on
    /// behind it.
    static Vector3 FinishedBoxPlace(size_t count) {
        if (count <= 1)
            return {-4.4f, FinishedBoxHeight, -2.8f};
        if (count == 2)
            return {-6.1f, FinishedBoxHeight, -4.3f};
        return {-2.9f + FinishedBoxStep * float(count - 3), FinishedBoxHeight, -3.35f};
    }

    static void Describe(Fields<GameManager>& fields);

    GameInput* Input() const { return _input.get(); }
    bool IsMenuBoardOpened() const { return _isMenuBoardOpened; }
    bool IsLevelInProgress() const override { return _isLevelInProgress; }
    /// The boxes of the order part being played, for the tables' hints.
    std::vector<Ref<BaseBox>> LevelBoxes() const override;
    bool ShouldKeepCustomersSave() const { return _shouldKeepCustomersSave; }
    void SetShouldKeepCustomersSave(bool keep) { _shouldKeepCustomersSave = keep; }
    /// Whether the interface's event system takes touches; switching it also switches Input.
    bool IsInputEnabled() const;
    void SetIsInputEnabled(bool enabled);
    TablesManager* TableManager() const { return _tableManager.Get(); }
    TargetBoxesManager* TargetBoxes() const { return _boxes.Get(); }
    ::TutorialController* GetTutorialController() const { return _tutorialController.Get(); }
    QuillHudManager* HudManager() const { return _hudManager.Get(); }
    /// The register, made from the "CashBox" resource under the cash-box place on first use.
    CashBoxManager& CashBox();
    bool IsOrderExistsAndVIP() const { return _complexOrder && _complexOrder->IsVip(); }
    /// The catalogue category of the current part's first wanted good, or -1.
    int GetCurrentItemsCategory() const;

    const std::shared_ptr<ComplexOrder>& GetComplexOrder() const { return _complexOrder; }
    int CurrentOrderIndex() const { return _currentOrder; }
    CustomersOrder* CurrentOrder() const { return _order.get(); }
    BaseLevel* Level() const { return _level.get(); }
    TargetBox* BoxForCustomer() const { return _boxForCustomer.Get(); }
    const std::vector<Ref<TargetBox>>& FinishedOrders() const { return _finishedOrders; }
    int LoadedDay() const { return _loadedDay; }

    /// The start-up routine the splash runs once the publisher's services are ready.
    Routine Initialize(ZorvTools::AppSimpleSplashOptions options);
    /// Opens the cheat actions when the settings ask for cheats, and closes them otherwise.
    void TryLoadCheatSettings();
    void UpdateBannerView();
    void UpdateBannerAndUI(bool isBannerEnabled);
    void SetMenuState() { _isLevelInProgress = false; }
    void ShowMetaGameOrStartCustomersOrder(bool isColdStart, std::function<void()> shownCallback);

    void LoadComplexOrder(bool forceReload, bool forceCached);
    void LoadOrderAndLevel();
    void LoadNextOrderWithinComplex();
    void LoadTableAndBoxes();
    void PrepareItemsOnTable();
    void TryGenerateItems();
    void PrepareDayToPlay(int level);
    void StartCustomersOrder();
    void OpenMenuBoard();
    void SwitchToGameplay(std::function<void()> callback = {});
    void SwitchToCustomer(float delay, std::function<void()> callback = {});
    /// As SwitchToCustomer, to the result view.
    void SwitchToResult(float delay, std::function<void()> callback = {});
    void RestartLevel();
    void AbortLevel() override;
    void ShowOptions(std::function<void(bool isRestart)> closed) override;
    void ShowMetaGame(bool isColdStart, bool reloadOrder, std::function<void()> shownCallback);

    void StartCashBoxGameplay();
    void SwitchToCashBox(std::function<void()> callback = {});
    void OnCashBoxTargetCompleted(int);
    void SkipCashBoxGameplay();
    void FinalizeCashBoxGameplay();
    void ShowResult();

    RewardControl::Input CalculateLevelReward();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnPartialTargetCompleted();
    void OnAllTargetsComplete();
    void OnSomeTargetFailed();
    void GenerateFinalOrder();
    void CustomersReaction(std::function<void()> callback, bool showAds);
    void PrepareFinalOrder();
    void ShowWellDone(std::function<void()> callback);
    void SwitchToTheNextOrder();
    void FinishComplexOrder();
    void OnStartClicked();
    void OnVipSkipped();
    StartScreenInput BuildStartScreenInput();
    void LetBoxesCatch();
    Routine MenuBoardSequence();
    Routine PageSequence(Item* target);
    void OnMenuItemSelected(Guid requiredId, Guid selectedId, MenuBoardPageStatus status);
    bool ReplaceInList(std::vector<CatalogueGood>& list, const Guid& requiredId, const Guid& selectedId);
    void AfterResult(std::optional<OrdersCategory> lockedCategory);
    void NextLevel(std::optional<OrdersCategory> lockedCategory);
    void PayReward(int amount, std::string placement, float delay);
    void DestroyFinishedBoxes();
    /// Runs action after delay seconds of game time as a step of the running level, or at once for 0 or less;
    /// leaving the level cancels it.
    void After(float delay, std::function<void()> action);
    void CancelPendingSteps();

    Ref<AppSplash> _appSplash;
    Ref<TablesManager> _tableManager;
    Ref<TargetBoxesManager> _boxes;
    Ref<CustomersQueueController> _customers;
    Ref<PassersController> _passers;
    Ref<Transform> _cashBoxPlacement;
    Ref<Camera> _customerCamera;
    Ref<Camera> _resultCamera;
    Ref<PointerInput> _eventSystem;
    Ref<::TutorialController> _tutorialController;
    /// Copied to the goods generated into the customer's result box.
    PhysicsMaterial _fillItemsMaterialSource;

    Ref<QuillHudManager> _hudManager;
    int _loadedDay = -1;
    std::shared_ptr<ComplexOrder> _complexOrder;
    int _currentOrder = 0;
    /// Shares the visit it belongs to, which a restart replaces while the part plays on.
    std::shared_ptr<CustomersOrder> _order;
    std::unique_ptr<BaseLevel> _level;
    bool _waitingForInput = false;
    Ref<TargetBox> _boxForCustomer;
    std::vector<Ref<TargetBox>> _finishedOrders;
    Ref<CashBoxManager> _cashBox;
    std::function<Vector3()> _rewardControlPosition;

    std::unique_ptr<GameInput> _input;
    bool _isMenuBoardOpened = false;
    bool _isLevelInProgress = false;
    bool _shouldKeepCustomersSave = false;
    bool _isLastOrder = false;
    bool _isPaying = false;
    std::shared_ptr<CustomersOrder> _processedOrder;
    std::unique_ptr<MenuComposer> _composer;
    std::vector<RoutineHandle> _pendingSteps;
};
