/*
 * Runs a customer's visit from start screen to payment. LoadComplexOrder fetches the visit for the
 * saved level and LoadNextOrderWithinComplex sets up the table and boxes for one part of it; in
 * ordinary visits the menu board then lets the player choose the goods. SwitchToGameplay starts
 * the part, and OnAllTargetsComplete leads through the customer's reaction and the result screen
 * to the next part or the cash box. _currentOrder says which part is played, and _order and _level
 * follow it. _isLevelInProgress gates callbacks that may arrive late, and delays go through After
 * so that AbortLevel can cancel them.
 */
#include "Managers/GameManager.h"

#include "Customers/CustomerController.h"
#include "Customers/CustomersLibrary.h"
#include "Customers/CustomersQueueController.h"
#include "Customers/PassersController.h"
#include "Data/Ads/AdsHelperBannerFilter.h"
#include "Data/Ads/AdsHelperInterstitialFilter.h"
#include "Data/Ads/AdsHelperRewardedVideoFilter.h"
#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Feedbacks/FeedbacksLibrary.h"
#include "Data/ItemsGameData.h"
#include "Data/Orders/CategoryNames.h"
#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Content/Resources.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"
#include "Framework/Ads/AdsHelper.h"
#include "Framework/Ads/EventSystemAdsTouchManager.h"
#include "Framework/Analytics/AnalyticsHelper.h"
#include "Framework/FrameRate/TargetFrameRateExtensions.h"
#include "Framework/GameData/ZorvSaveData.h"
#include "Framework/UI/ITransitShadow.h"
#include "Framework/UI/UiScreenLayout.h"
#include "Framework/Vibrations/VibrationManager.h"
#include "Framework/Vibrations/ZorvVibrationsModule.h"
#include "Host/ApplicationHost/AppHost.h"
#include "Input/GameInput.h"
#include "Input/QyInputManager.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Item.h"
#include "Items/Services/IItemsGameData.h"
#include "Items/Tables/Table.h"
#include "Managers/CashBoxManager.h"
#include "Managers/GameCamera.h"
#include "Managers/TablesManager.h"
#include "Managers/TargetBoxesManager.h"
#include "MetaGame/MetaGameScreen.h"
#include "MiniGames/BaseLevel.h"
#include "MiniGames/LevelSetting.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Platform/Publisher/VexoKitAnalyticsHelper.h"
#include "Rooms/SingleViewRoom.h"
#include "Screens/OptionsScreen/OptionsScreen.h"
#include "Screens/StartScreen/StartScreen.h"
#include "Screens/WellDoneScreen/WellDoneScreen.h"
#include "Sound/SoundQuibger.h"
#include "UI/Announcers/Announcer.h"
#include "UI/Bubbles/IconSpeechBubble.h"
#include "UI/Bubbles/TextSpeechBubble.h"
#include "UI/ComplexButton/SkipRewardButtonContainer.h"
#include "UI/Hud/QuillHudManager.h"
#include "UI/MenuBoard/Composers/MenuComposer.h"
#include "UI/MenuBoard/MenuBoard.h"
#include "UI/MenuBoard/MenuBoardPageStatus.h"
#include "UI/Splash/AppSplash.h"
#include "UI/Tutorials/TutorialController.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <algorithm>
#include <stdexcept>

REGISTER_COMPONENT(ZorvTools::Singleton<GameManager>, Component);
REGISTER_COMPONENT(GameManager, ZorvTools::Singleton<GameManager>);

namespace {

// Shared by the advert between two parts of a visit and the one after its last part.
constexpr const char* LevelInterstitial = "ad_interstitial_level";
constexpr const char* HudError = "HUD Manager used in project is NOT a QuillHudManager! PLS FIX!";
constexpr float UiPlaneStart = -250.0f;

using Sound = Quib::SoundQuibger::SoundQuibger;

const FeedbacksLibrary* Feedbacks() {
    return FeedbacksLibrary::Instance();
}

// Can give null, for a good that does not lead to an Item, so callers test the result before they
// use it.
Item* ItemOf(const CatalogueGood& good) {
    return good.As<Item>().Get();
}

} // namespace

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Add("_appSplash", &GameManager::_appSplash);
    fields.Add("_tableManager", &GameManager::_tableManager);
    fields.Add("_boxes", &GameManager::_boxes);
    fields.Add("_customers", &GameManager::_customers);
    fields.Add("_passers", &GameManager::_passers);
    fields.Add("_cashBoxPlacement", &GameManager::_cashBoxPlacement);
    fields.Add("_customerCamera", &GameManager::_customerCamera);
    fields.Add("_resultCamera", &GameManager::_resultCamera);
    fields.Add("_eventSystem", &GameManager::_eventSystem);
    fields.Add("_tutorialController", &GameManager::_tutorialController);
    fields.Add("_fillItemsMaterialSource", &GameManager::_fillItemsMaterialSource);
}

void GameManager::OnCreate() {
    World::Current().SetTargetFrameRate(TargetFrameRate);
    // A VIP visit whose multiplied reward is paid at once offers nothing more: the result's offer must then go on
    // without an advert, and only the level flow knows whether the visit is a VIP one.
    Ref<GameManager> self = this;
    SkipRewardButtonContainer::SetHoldsVipOrder([self] { return self && self->IsOrderExistsAndVIP(); });
}

// The splash is handed Initialize as a routine to run, so nothing is set up until the splash
// starts it; code that runs earlier must expect _input and _hudManager to be empty.
void GameManager::OnStart() {
    IHudPauseFlow::SetCurrent(this);
    if (AppSplash* splash = _appSplash.Get())
        splash->Show([this](ZorvTools::AppSimpleSplashOptions options) { return Initialize(std::move(options)); },
                     Callback<>(this, [] {}));
}

void GameManager::OnDestroy() {
    // Another flow may have registered itself since OnStart, and its registration must survive
    // this object's end.
    if (IHudPauseFlow::Current() == this)
        IHudPauseFlow::SetCurrent(nullptr);
    if (_input)
        _input->Dispose();
    Singleton::OnDestroy();
}

// Empty refs are not filtered out here, unlike in the loops that collect boxes for the HUD, so a
// caller has to test each entry.
std::vector<Ref<BaseBox>> GameManager::LevelBoxes() const {
    std::vector<Ref<BaseBox>> boxes;
    if (const TargetBoxesManager* manager = _boxes.Get())
        for (const Ref<TargetBox>& box : manager->Boxes())
            boxes.push_back(box.Get());
    return boxes;
}

bool GameManager::IsInputEnabled() const {
    return _eventSystem && _eventSystem->Enabled();
}

// Pointer events and the game's own input are switched together. _input does not exist until
// Initialize creates it, so an earlier call reaches the event system alone, which is also the one
// IsInputEnabled reports.
void GameManager::SetIsInputEnabled(bool enabled) {
    if (PointerInput* events = _eventSystem.Get())
        events->SetEnabled(enabled);
    if (_input) {
        if (enabled)
            _input->Enable();
        else
            _input->Disable();
    }
}

// The box is cloned on first use and then reused. Because _cashBox is a Ref, a box that was
// destroyed in the meantime reads as null and a new one is cloned on the next call.
CashBoxManager& GameManager::CashBox() {
    if (CashBoxManager* live = _cashBox.Get())
        return *live;
    auto* source = Resources::Template("CashBox").GetComponent<CashBoxManager>();
    if (!source)
        throw std::runtime_error("The CashBox resource has no CashBoxManager");
    CashBoxManager& box = World::Current().Clone(*source, {.parent = _cashBoxPlacement.Get()});
    Transform& transform = box.GetTransform();
    // The identity local pose puts the clone exactly on _cashBoxPlacement, whatever pose the
    // template was saved with.
    transform.SetLocalPosition(Vector3(0));
    transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
    transform.SetLocalScale(Vector3(1));
    _cashBox = &box;
    return box;
}

// The first target stands for the whole part. The result is -1 without an order, without targets,
// or when the first good has no Item.
int GameManager::GetCurrentItemsCategory() const {
    if (!_order || !_order->HasTargetItems())
        return -1;
    Item* first = ItemOf(_order->TargetItems()->front());
    return first ? int(ItemsLibrary::Instance()->GetCategoryFor(first->Id())) : -1;
}

// Delayed steps are recorded in _pendingSteps so that CancelPendingSteps can stop them. With a
// delay of 0 or less the action runs inside this call, before After returns, and there is nothing
// left to cancel; callers must be ready for both timings.
void GameManager::After(float delay, std::function<void()> action) {
    if (delay <= 0.0f) {
        action();
        return;
    }
    // Finished handles are dropped whenever a new step is added, otherwise the list would grow
    // with each delay of the session.
    std::erase_if(_pendingSteps, [](const RoutineHandle& step) { return !step.IsRunning(); });
    _pendingSteps.push_back(Quib::Extensions::Delayed(*this, std::move(action), delay));
}

// Reaches the steps queued through After. Camera glides and screen callbacks that are already
// under way are not in this list and rely on their own checks.
void GameManager::CancelPendingSteps() {
    for (RoutineHandle& step : _pendingSteps)
        StopRoutine(step);
    _pendingSteps.clear();
}

// Startup as a routine, in an order that later steps depend on: settings and remote values first,
// then the save, input and sound, then the libraries' caches and the HUD, and the first visit
// last. It ends once the map or the start screen is up, so the splash can cover all of it.
Routine GameManager::Initialize(ZorvTools::AppSimpleSplashOptions) {
    GameSettings& settings = GameSettings::RequireInstance();
    settings.ApplyRemoteConfig(PublisherSdk::Current().GameConfig().RemoteConfigJson);

    auto builder = Pallix::AppHost::CreateDefault();
    ZorvTools::TargetFrameRateExtensions::SetTargetFrameRate(*builder, settings.GetTargetFrameRateMode());
    ZorvTools::ZorvVibrations::ZorvVibrationsModuleExtensions::AddZorvVibrations(*builder);
    Quib::Task<> hostRun = Pallix::AppHostBuilderExtensions::RunAsync(*builder);
    // The host starts asynchronously; polling once a frame keeps the game drawing while it does.
    while (!hostRun.IsCompleted())
        co_await NextFrame();

    ZorvSaveData::Instance().CurrencyChanged.Add(
        this, [](int currency, int value, int delta, const std::string& placement) {
            AnalyticsHelper::TrackCurrencyChange(currency, value, delta, placement);
        });
    GameSaveData& save = GameSaveData::Instance();
    // Starting money and the liquids default come from the settings on the first launch; on later
    // launches the saved values stand, so changing the settings does not touch existing players.
    if (save.IsFirstLaunch()) {
        GameSaveData::SetMoney(settings.StartingMoney(), "starting_money");
        save.SetIsRealisticLiquids(settings.IsRealisticLiquids());
    }
    ItemsGameData::Install();

    _input = std::make_unique<GameInput>();
    _input->Enable();

    if (Sound* sound = Sound::Instance()) {
        sound->SetMuteMusic(!save.IsBgmEnabled());
        sound->SetMuteSfx(!save.IsSfxEnabled());
        sound->SetMasterVolume(MasterVolume);
        sound->SetSfxVolume(SFXVolume);
        sound->SetBgmVolume(BGMVolume);
        if (const FeedbacksLibrary* feedbacks = Feedbacks())
            sound->PlayMusic(feedbacks->MainMusic());
    }
    ZorvTools::VibrationManager::SetIsEnabled(save.IsHapticEnabled());

    // Simulated adverts need both switches: the cheat settings as a whole and the simulation
    // itself.
    ZorvTools::AdsHelper::SetIsAdsSimulationEnabled(settings.LoadCheatSettings() && settings.IsAdsSimulationEnabled());
    if (PointerInput* events = _eventSystem.Get())
        ZorvTools::AdsHelper::SetTouchManager(std::make_shared<ZorvTools::EventSystemAdsTouchManager>(*events));
    ZorvTools::AdsHelper::SetInterstitialFilter(std::make_shared<AdsHelperInterstitialFilter>());
    ZorvTools::AdsHelper::SetRewardedVideoFilter(std::make_shared<AdsHelperRewardedVideoFilter>());
    ZorvTools::AdsHelper::SetBannerFilter(std::make_shared<AdsHelperBannerFilter>());

    ItemsLibrary::Instance()->BuildRuntimeCache();
    if (CustomersLibrary* customers = CustomersLibrary::Instance())
        customers->BuildRuntimeCache();

    _finishedOrders.clear();
    // The upper bound of targets in a visit is used as capacity; max guards against a negative
    // setting, which would turn into a huge size_t.
    _finishedOrders.reserve(size_t(std::max(0, settings.MainTargetsInComplex().y)));

    QuillHudManager* hud = QuillHudManager::Instance();
    // Later steps assume this HUD type, so startup stops here instead of going on with a null
    // _hudManager.
    if (!hud)
        throw NullReferenceError(HudError);
    _hudManager = hud;
    hud->SetCurrency(Currencies::Bucks, GameSaveData::GetMoney(), 0);
    hud->SetCurrency(Currencies::Tickets, GameSaveData::GetTickets(), 0);
    UpdateBannerView();
    if (Canvas* canvas = hud->GetCanvas().Get())
        ZorvTools::UI::UiScreenLayout::SetOrderStart(canvas->Order());
    ZorvTools::UI::UiScreenLayout::SetUiPlaneStart(UiPlaneStart);

    // Subscribed before the first visit is loaded, so that no box can complete or fail unheard.
    _boxes->PartialTargetCompleted.Add(this, &GameManager::OnPartialTargetCompleted);
    _boxes->AllTargetsCompleted.Add(this, &GameManager::OnAllTargetsComplete);
    _boxes->SomeTargetFailed.Add(this, &GameManager::OnSomeTargetFailed);

    LoadComplexOrder(false, false);
    TryLoadCheatSettings();

    // The flag is shared with the callback because that may run after this frame or at once.
    // Without a map the callback runs inside the call below, the flag is already false, and the
    // loop does not wait a single frame.
    auto waiting = std::make_shared<bool>(true);
    ShowMetaGameOrStartCustomersOrder(true, [waiting] { *waiting = false; });
    while (*waiting)
        co_await NextFrame();

    VexoKitAnalyticsHelper::TrackApplicationLoaded();
    AnalyticsHelper::TrackTextureFormatSupport();
}

void GameManager::TryLoadCheatSettings() {
    if (!_input)
        return;
    if (GameSettings::RequireInstance().LoadCheatSettings())
        _input->Cheats().Enable();
    else
        _input->Cheats().Disable();
}

void GameManager::UpdateBannerView() {
    UpdateBannerAndUI(GameSettings::RequireInstance().IsBannerActive());
}

// The advert and the HUD layout change in one place, since the HUD has to leave room for the
// banner exactly while it is shown.
void GameManager::UpdateBannerAndUI(bool isBannerEnabled) {
    if (isBannerEnabled)
        ZorvTools::AdsHelper::ShowBanner();
    else
        ZorvTools::AdsHelper::HideBanner();
    if (QuillHudManager* hud = _hudManager.Get())
        hud->RecalculateForBanner(isBannerEnabled);
}

void GameManager::ShowMetaGameOrStartCustomersOrder(bool isColdStart, std::function<void()> shownCallback) {
    // The question is about the level just completed: with CurrentLevel at 5, level 4 decides
    // whether the map comes first.
    if (MetaGameScreen::IsRequiredToShow(GameSaveData::Instance().CurrentLevel() - 1)) {
        ShowMetaGame(isColdStart, false, std::move(shownCallback));
        return;
    }
    StartCustomersOrder();
    if (shownCallback)
        shownCallback();
}

// Makes the visit of the saved level current and starts it at its first part. The table and boxes
// are left for LoadNextOrderWithinComplex, so a caller that wants to play must still call that.
// forceReload also empties the table that is loaded now.
void GameManager::LoadComplexOrder(bool forceReload, bool forceCached) {
    if (forceReload) {
        if (TablesManager* tables = _tableManager.Get())
            if (Table* table = tables->GetTable())
                table->DestroyAllItems();
        _loadedDay = -1;
    }
    GameSaveData& save = GameSaveData::Instance();
    _complexOrder = GameSettings::RequireInstance().GetOrderFor(save.CurrentLevel(), forceCached);
    _currentOrder = 0;
    LoadOrderAndLevel();
    // A VIP visit leaves the saved category alone, so the one of the last ordinary visit is kept.
    if (!_complexOrder->IsVip() && _order)
        save.SetCurrentOrderCategory(_order->GetOrdersCategory());
    _loadedDay = GameSaveData::GetDayForLevel(save.CurrentLevel());
}

void GameManager::LoadOrderAndLevel() {
    // This shared_ptr points at one part but shares ownership of the whole visit, so _order stays
    // valid even after _complexOrder has been replaced. _currentOrder must be below the number of
    // parts; OnAllTargetsComplete checks that before it sends the flow back here.
    _order = std::shared_ptr<CustomersOrder>(_complexOrder, &_complexOrder->Orders()[size_t(_currentOrder)]);
    _level = LevelSetting::GetFor(_order->Setting());
}

// The order of the calls matters: the level setting must match _order before its input is
// prepared, and the table and boxes must exist before PrepareLevelToStart receives them.
void GameManager::LoadNextOrderWithinComplex() {
    LoadOrderAndLevel();
    _level->PrepareInput();
    LoadTableAndBoxes();
    _level->PrepareLevelToStart(*_tableManager->GetTable(), _boxes->Boxes());
}

// InitTable comes first because it may change which table GetTable returns. The goods are then
// listed on that table before any are generated from the list.
void GameManager::LoadTableAndBoxes() {
    _tableManager->InitTable(_order->Setting(), false);
    Table& table = *_tableManager->GetTable();
    PrepareItemsOnTable();
    if (table.IsItemsPreGeneration())
        TryGenerateItems();
    // Boxes placed by hand are used when the order asks for them and the table really has some;
    // otherwise Init builds them from the order, so a table without custom boxes still works.
    if (_order->Sorting() == CustomersOrder::SortMode::ManualBoxesInit && !table.CustomBoxes().empty())
        _boxes->ManualInitBoxes(*_order, table.CustomBoxes());
    else
        _boxes->Init(*_order, false);
}

// Clears the table and tells it what to generate: the targets of this part plus a number of other
// goods that depends on _loadedDay. An order without targets passes an empty list and still gets
// the others.
void GameManager::PrepareItemsOnTable() {
    Table& table = *_tableManager->GetTable();
    table.DestroyAllItems();
    std::vector<Ref<Item>> goods;
    if (_order->TargetItems())
        for (const CatalogueGood& good : *_order->TargetItems())
            goods.push_back(good.As<Item>());
    table.InitWith(goods, GameSettings::RequireInstance().GetNonTargetCountFor(_loadedDay));
}

// Goods that are already there let the boxes catch at once. Fresh ones get CatchDelay after
// generation has ended, so that boxes do not grab goods that are still falling into place.
void GameManager::TryGenerateItems() {
    Table& table = *_tableManager->GetTable();
    if (table.IsItemsGenerated()) {
        LetBoxesCatch();
        return;
    }
    table.GenerateItems(Callback<>(this, [this] { After(CatchDelay, [this] { LetBoxesCatch(); }); }));
}

void GameManager::LetBoxesCatch() {
    // Blender orders keep automatic catching off for their boxes.
    if (_order && _order->Setting() == CustomersOrder::TargetSetting::Blender)
        return;
    for (const Ref<TargetBox>& box : _boxes->Boxes())
        if (TargetBox* live = box.Get())
            live->SetAutoCatchItems(true);
}

void GameManager::PrepareDayToPlay(int level) {
    // Sets the day alone; PrepareItemsOnTable reads it for the number of extra goods. The next
    // LoadComplexOrder replaces it with the day of the saved level.
    _loadedDay = GameSaveData::GetDayForLevel(level);
}

StartScreenInput GameManager::BuildStartScreenInput() {
    GameSaveData& save = GameSaveData::Instance();
    const bool isVip = IsOrderExistsAndVIP();
    StartScreen::Input input;
    input.Day = save.CurrentDay();
    input.ShowStoreButton = false;
    input.ShowMetagameButton = MetaGameScreen::IsAvailableToShow();
    // With 2 free VIP levels, visits with 0 or 1 VIP levels passed start without an offer, and
    // from 2 passed on the rewarded video is offered.
    input.OfferRewardedVideo = isVip && save.VipLevelsPassed() >= GameSettings::RequireInstance().FreeVipLevels();
    if (isVip && _order)
        input.ButtonText = CategoryNames::GetLocalizedNameFor(_order->GetOrdersCategory());
    input.IsVip = isVip;
    // The screen may still hold these callbacks when this manager is gone, so each tests a Ref
    // before it calls back.
    Ref<GameManager> self = this;
    input.VipSkipped = [self] {
        if (self)
            self->OnVipSkipped();
    };
    input.StartClicked = [self] {
        if (self)
            self->OnStartClicked();
    };
    input.MetagameClicked = [self] {
        if (self)
            self->ShowMetaGame(false, false, {});
    };
    return input;
}

// Shows the visit that LoadComplexOrder made current: the queue is filled, the start screen opened
// and the customer places the order. A VIP visit loads its own table right away; an ordinary one
// shows the base table and loads the real one behind the menu board.
void GameManager::StartCustomersOrder() {
    if (CustomersQueueController* queue = _customers.Get())
        queue->FillStaticQueue();
    StartScreen::Input input = BuildStartScreenInput();
    // A start screen that is already open is refreshed, so that two of them do not stack up.
    if (StartScreen* open = ZorvTools::UI::UiScreenLayout::FindScreen<StartScreen>())
        open->UpdateViewWith(input);
    else
        StartScreen::Show(input);
    CustomerController* customer = _customers ? _customers->CurrentCustomer() : nullptr;
    if (customer)
        customer->MakeOrder();
    TextSpeechBubble* bubble = _hudManager ? _hudManager->TextBubble() : nullptr;
    if (IsOrderExistsAndVIP()) {
        if (bubble) {
            bubble->Init(_complexOrder->Quote().value_or(""));
            bubble->Show();
        }
        LoadNextOrderWithinComplex();
        return;
    }
    if (bubble)
        bubble->Hide();
    // Has to be read before InitTable, after which the base table is loaded in either case. If it
    // was loaded before, it may still hold the goods of the last visit, and these are destroyed
    // below.
    const bool wasLoaded = _tableManager->LoadedTableIdx() == int(CustomersOrder::TargetSetting::BaseBoxes);
    _tableManager->InitTable(CustomersOrder::TargetSetting::BaseBoxes, true);
    if (wasLoaded)
        if (Table* table = _tableManager->GetTable())
            table->DestroyAllItems();
}

// An ordinary visit goes on to the menu board. A VIP one has had its table and boxes loaded by
// StartCustomersOrder or OnVipSkipped, so it enters play directly.
void GameManager::OnStartClicked() {
    UpdateBannerView();
    if (_order && _order->TargetItems())
        GameSaveData::Instance().RemoveItemsFromRecentlyPurchased(*_order->TargetItems());
    if (!IsOrderExistsAndVIP()) {
        OpenMenuBoard();
        return;
    }
    if (_hudManager && _hudManager->TextBubble())
        _hudManager->TextBubble()->Hide();
    SwitchToGameplay();
}

void GameManager::OnVipSkipped() {
    if (QyInputManager* input = QyInputManager::Instance())
        input->ResetToDefaults();
    if (_hudManager && _hudManager->TextBubble())
        _hudManager->TextBubble()->Hide();
    // Runs when the customer has left, or straight away if there is none. The saved level is
    // raised before LoadComplexOrder, which reads it to pick the visit; the other way round the
    // skipped visit would be loaded again.
    Callback<> freed(this, [this] {
        if (_customers)
            _customers->MoveLine(0);
        GameSaveData& save = GameSaveData::Instance();
        save.MoveToNextVipLevel(false);
        save.SetCurrentLevel(save.CurrentLevel() + 1);
        LoadComplexOrder(false, false);
        // The next visit may be a VIP one too: it plays on its own table, which the start button does not load.
        if (IsOrderExistsAndVIP())
            LoadNextOrderWithinComplex();
        if (StartScreen* open = ZorvTools::UI::UiScreenLayout::FindScreen<StartScreen>())
            open->UpdateViewWith(BuildStartScreenInput());
    });
    if (_customers && _customers->CurrentCustomer())
        _customers->FreeCurrentCustomerWithoutOrder(std::move(freed));
    else
        freed();
}

void GameManager::OpenMenuBoard() {
    _isMenuBoardOpened = true;
    StartRoutine(MenuBoardSequence());
}

// Walks through all parts of the visit before play starts. For each part it picks a composer and
// shows pages for either the composer's special item or the part's distinct targets, each page
// waiting for a choice. A missing board skips the pages but not the loading and the switch to
// gameplay.
Routine GameManager::MenuBoardSequence() {
    MenuBoard* board = nullptr;
    if (QuillHudManager* hud = _hudManager.Get())
        if (UiRect* rect = hud->GetMenuBoard())
            board = rect->Owner().GetComponent<MenuBoard>();
    // Pages can stay open for many frames, so the board is reached through a Ref that is tested
    // again after each wait.
    Ref<MenuBoard> boardRef = board;
    if (board) {
        board->ItemSelected.Add(this, &GameManager::OnMenuItemSelected);
        board->Show(MenuBoardShowDelay);
    }
    // A local share of the visit keeps its parts alive through the waits, even if _complexOrder is
    // replaced meanwhile.
    std::shared_ptr<ComplexOrder> visit = _complexOrder;
    for (size_t part = 0; part < visit->Orders().size(); ++part) {
        if (boardRef) {
            _processedOrder = std::shared_ptr<CustomersOrder>(visit, &visit->Orders()[part]);
            _composer = MenuBoard::GetComposerFor(*_processedOrder);
            if (Item* special = _composer->GetSpecialTargetItem()) {
                co_await PageSequence(special);
            } else {
                std::vector<Item*> targets;
                if (_processedOrder->TargetItems())
                    for (const CatalogueGood& good : *_processedOrder->TargetItems()) {
                        Item* item = ItemOf(good);
                        // A good that is wanted several times gets its pages once: targets A, B, A
                        // become A, B.
                        if (item && std::none_of(targets.begin(), targets.end(),
                                                 [&](Item* seen) { return seen->Id() == item->Id(); }))
                            targets.push_back(item);
                    }
                const int limit = _composer->LimitProcessedTargets();
                // A limit below 1 means no limit. With a limit of 2, three distinct targets keep
                // the first two.
                if (limit >= 1 && int(targets.size()) > limit)
                    targets.resize(size_t(limit));
                for (Item* target : targets)
                    co_await PageSequence(target);
            }
        }
        // The first part is loaded once its choices are made, because the table and boxes are
        // built from targets the player may just have changed. The parts after it are loaded one
        // by one by SwitchToTheNextOrder.
        if (part == 0)
            LoadNextOrderWithinComplex();
    }
    if (MenuBoard* live = boardRef.Get()) {
        live->ItemSelected.Remove(this, &GameManager::OnMenuItemSelected);
        live->Hide();
    }
    if (QuillHudManager* hud = _hudManager.Get()) {
        if (hud->TextBubble())
            hud->TextBubble()->Hide(0);
        if (hud->IconBubble())
            hud->IconBubble()->Hide(0);
    }
    // Clearing both makes OnMenuItemSelected ignore a selection that still arrives.
    _composer.reset();
    _processedOrder.reset();
    Table* table = _tableManager->GetTable();
    // A visit of one part on a table that generates ahead waits a little before play; the wait
    // goes through After, so leaving the level cancels it.
    if (visit->Orders().size() == 1 && table && table->IsItemsPreGeneration())
        After(SingleVisitStartDelay, [this] { SwitchToGameplay(); });
    else
        SwitchToGameplay();
    _isMenuBoardOpened = false;
}

// Shows the composer's pages for one target and suspends on each until OnMenuItemSelected clears
// _waitingForInput. It needs _composer and _processedOrder to be set by MenuBoardSequence.
Routine GameManager::PageSequence(Item* target) {
    Ref<Item> targetRef = target;
    const int pages = _composer->TotalPagesFor(*target);
    for (int page = 0; page < pages; ++page) {
        // The wait at the end of the previous page may have outlived the good or the composer.
        if (!targetRef || !_composer)
            co_return;
        Item* shown = _composer->ItemToUpdateBubbleFor(page);
        if (!shown)
            shown = targetRef.Get();
        // A bubble that is still shrinking away takes no show, so the page's good pops in once the last one is gone.
        if (QuillHudManager* hud = _hudManager.Get()) {
            if (IsOrderExistsAndVIP()) {
                if (TextSpeechBubble* bubble = hud->TextBubble()) {
                    Ref<TextSpeechBubble> kept = bubble;
                    // The quote is copied into the callback, which runs after the bubble has gone,
                    // when _complexOrder may be another visit.
                    bubble->Hide(0, [kept, quote = _complexOrder->Quote().value_or("")] {
                        if (TextSpeechBubble* live = kept.Get()) {
                            live->Init(quote);
                            live->Show();
                        }
                    });
                }
            } else if (IconSpeechBubble* bubble = hud->IconBubble()) {
                Ref<IconSpeechBubble> kept = bubble;
                Ref<Item> good = shown;
                bubble->Hide(0, [kept, good, force3D = _composer->Force3DOnPage(page)] {
                    IconSpeechBubble* live = kept.Get();
                    if (live && good) {
                        live->Init(*good.Get(), force3D);
                        live->Show();
                    }
                });
            }
        }
        Item* pageTarget = targetRef.Get();
        // A composer can ask for one of the part's additional goods on this page by index. A
        // negative index, or one past the end, leaves the main target in place.
        const int addition = _composer->UseAdditionItemAsTargetOn(page);
        if (addition >= 0 && _processedOrder->AdditionalItems() &&
            size_t(addition) < _processedOrder->AdditionalItems()->size())
            pageTarget = ItemOf((*_processedOrder->AdditionalItems())[size_t(addition)]);
        // Collected anew for each page, since a wrong choice on the previous page may have
        // replaced some of the order's targets.
        std::vector<Item*> all;
        if (_processedOrder->TargetItems())
            for (const CatalogueGood& good : *_processedOrder->TargetItems())
                if (Item* item = ItemOf(good))
                    all.push_back(item);
        if (MenuBoard* board = _hudManager->GetMenuBoard()->Owner().GetComponent<MenuBoard>(); board && pageTarget)
            board->FillPage(*_composer, *pageTarget, all, _processedOrder->GetOrdersCategory(), page);
        // Raised after the page is filled; any accepted selection, right or wrong, lowers it and
        // turns the page.
        _waitingForInput = true;
        while (_waitingForInput)
            co_await NextFrame();
    }
}

// Applies the player's choice to the part being ordered and lets PageSequence go on. A wrong
// choice is not refused: it is written into the order, so the level is then played with what was
// chosen.
void GameManager::OnMenuItemSelected(Guid requiredId, Guid selectedId, MenuBoardPageStatus status) {
    if (!_composer || !_processedOrder)
        return;
    // With a composer that does not replace targets, any choice counts as right, even if the ids
    // differ.
    const bool wrong = _composer->ReplaceTargetsWithSelection() && requiredId != selectedId;
    if (wrong) {
        if (status == MenuBoardPageStatus::AdditionalItem && _processedOrder->AdditionalItems()) {
            // The change is made on a copy and handed over if something really changed, so the
            // order's own list is not edited in place.
            std::vector<CatalogueGood> list = *_processedOrder->AdditionalItems();
            if (ReplaceInList(list, requiredId, selectedId))
                _processedOrder->ReplaceAdditionalItems(std::move(list));
        } else if (status == MenuBoardPageStatus::MainItem && _processedOrder->TargetItems()) {
            std::vector<CatalogueGood> list = *_processedOrder->TargetItems();
            if (ReplaceInList(list, requiredId, selectedId))
                _processedOrder->ReplaceTargetItems(std::move(list));
        }
        // Remembered on the part itself; CustomersReaction reads it later to choose between the
        // happy and the negative reaction.
        _processedOrder->SetIsWrong(true);
        if (const FeedbacksLibrary* feedbacks = Feedbacks())
            feedbacks->WrongItem().Play();
    } else {
        _composer->SetPreviousSelectedItemId(selectedId);
        if (const FeedbacksLibrary* feedbacks = Feedbacks())
            feedbacks->SuccessPurchase().Play();
    }
    _waitingForInput = false;
}

// Returns whether list was changed. A choice that exists in the catalogue swaps goods, as the
// composer decides for each entry; a default or unknown id means the good was declined, and its
// entries are removed.
bool GameManager::ReplaceInList(std::vector<CatalogueGood>& list, const Guid& requiredId, const Guid& selectedId) {
    if (selectedId != Guid() && IItemsGameData::Required().GetCatalogueItem(selectedId)) {
        bool changed = false;
        for (CatalogueGood& good : list) {
            Item* current = ItemOf(good);
            if (!current)
                continue;
            // Null from the composer keeps the entry. An entry replaced by the same Item is
            // written but not counted as a change.
            if (Item* replacement = _composer->GetReplacementItem(current->Id(), requiredId, selectedId)) {
                changed = changed || replacement != current;
                good = CatalogueGood(replacement);
            }
        }
        return changed;
    }
    const auto isRequired = [&](const CatalogueGood& good) {
        Item* item = ItemOf(good);
        return item && item->Id() == requiredId;
    };
    if (std::none_of(list.begin(), list.end(), isRequired))
        return false;
    // Each entry with the required id goes: declining A in A, B, A leaves B alone.
    std::erase_if(list, isRequired);
    return true;
}

// Starts the part that is loaded: boxes appear, goods are released or generated, the level starts,
// and the camera glides to the table. The HUD, _isLevelInProgress and callback wait for the
// camera. LoadNextOrderWithinComplex or RestartLevel must have prepared the table, boxes and
// _level first.
void GameManager::SwitchToGameplay(std::function<void()> callback) {
    if (PassersController* passers = _passers.Get())
        passers->Stop();
    float appearTime = 0;
    for (const Ref<TargetBox>& box : _boxes->Boxes())
        if (TargetBox* live = box.Get()) {
            live->SetEnabled(true);
            // The slowest box decides: boxes that take 0.4, 0.7 and 0.5 seconds give 0.7.
            appearTime = std::max(appearTime, live->PlayAnimateIn());
        }
    Table& table = *_tableManager->GetTable();
    if (table.IsItemsPreGeneration()) {
        for (const Ref<Item>& good : table.Items())
            if (Item* live = good.Get())
                live->Owner().SetLayer(0);
        // Goods made ahead are moved to layer 0 for play. The table's generation layer follows for
        // a while, so that goods generated in that time match, and is then put back for the next
        // use.
        const int previous = table.GenerationLayer();
        table.SetGenerationLayer(0);
        Ref<Table> tableRef = &table;
        After(PreGenerationLayerRestore, [tableRef, previous] {
            if (Table* live = tableRef.Get())
                live->SetGenerationLayer(previous);
        });
    } else {
        TryGenerateItems();
    }
    _level->StartLevel(table, _boxes->Boxes());
    GameSaveData& save = GameSaveData::Instance();
    AnalyticsHelper::TrackLevelStarted(
        _level->TrackingName(), -1,
        IsOrderExistsAndVIP() && save.CompletedCommonLevels() >= GameSettings::RequireInstance().VipLevelsOnLaunch());
    auto arrived = [this, appearTime, callback = std::move(callback)] {
        if (QuillHudManager* hud = _hudManager.Get()) {
            std::vector<TargetBox*> boxes;
            for (const Ref<TargetBox>& box : _boxes->Boxes())
                if (TargetBox* live = box.Get())
                    boxes.push_back(live);
            // The box animation began before the glide, so the glide's time is taken off what the
            // HUD still has to wait. If the boxes take 1.5 seconds and the glide were 1, the rest
            // is 0.5; the result is negative when the glide is the longer of the two.
            hud->InitForGameplay(_level->UIType(), boxes, false, appearTime - FastCameraSwitchTime);
        }
        // From here on completed or failed targets, a restart and an abort have effect; during the
        // glide they are ignored.
        _isLevelInProgress = true;
        if (_customers)
            if (CustomerController* customer = _customers->CurrentCustomer())
                customer->ResetToIdle();
        _level->LevelStarted();
        if (callback)
            callback();
    };
    GameCamera* camera = GameCamera::Instance();
    Camera* target = table.GameplayCamera();
    // Without a camera to move there is no arrival to wait for, so the same steps run at once and
    // the level still starts.
    if (camera && target)
        camera->TranslateTo(*target, FastCameraSwitchTime, 0, Callback<>(this, std::move(arrived)));
    else
        arrived();
}

// After the delay, glides to the customer and then runs callback, or runs it directly if a camera
// is missing, so the flow does not stall. TranslateTo stops a move that is already running, so the
// latest switch wins.
void GameManager::SwitchToCustomer(float delay, std::function<void()> callback) {
    After(delay, [this, callback = std::move(callback)] {
        GameCamera* camera = GameCamera::Instance();
        if (camera && _customerCamera) {
            camera->TranslateTo(*_customerCamera, FastCameraSwitchTime, 0, Callback<>(this, [callback] {
                if (callback)
                    callback();
            }));
            return;
        }
        if (callback)
            callback();
    });
}

// The same as SwitchToCustomer, towards _resultCamera.
void GameManager::SwitchToResult(float delay, std::function<void()> callback) {
    After(delay, [this, callback = std::move(callback)] {
        GameCamera* camera = GameCamera::Instance();
        if (camera && _resultCamera) {
            camera->TranslateTo(*_resultCamera, FastCameraSwitchTime, 0, Callback<>(this, [callback] {
                if (callback)
                    callback();
            }));
            return;
        }
        if (callback)
            callback();
    });
}

void GameManager::OnPartialTargetCompleted() {
    if (_hudManager && _hudManager->GetAnnouncer())
        _hudManager->GetAnnouncer()->ShowGood();
}

// Ends the running stage. If the level has another one, play goes on with at most a rebuilt HUD;
// otherwise input and HUD are put away, the customer's box is made and the reaction follows.
void GameManager::OnAllTargetsComplete() {
    // A box may still complete after the level was left; the flow has moved on by then.
    if (!_level || _level->IsLevelFinished() || !_isLevelInProgress)
        return;
    if (TutorialController* tutorials = _tutorialController.Get())
        tutorials->HideAll();
    auto [hasNextStage, rebuildHud] = _level->RunNextStage(*_tableManager->GetTable(), _boxes->Boxes(), *_order);
    if (hasNextStage) {
        // The new counters are built after the old ones have gone, and the boxes are collected at
        // that moment because the next stage may have changed them.
        if (rebuildHud && _hudManager)
            _hudManager->DeinitGameplay(CountersHideDelay, true, [self = Ref<GameManager>(this)] {
                if (!self || !self->_hudManager)
                    return;
                std::vector<TargetBox*> boxes;
                for (const Ref<TargetBox>& box : self->_boxes->Boxes())
                    if (TargetBox* live = box.Get())
                        boxes.push_back(live);
                self->_hudManager->InitForGameplay(self->_level->UIType(), boxes, true, 0);
            });
        return;
    }
    // Saved while _order is still the part just played.
    GameSaveData::Instance().SetLastOrderCategory(_order->GetOrdersCategory());
    if (_hudManager)
        _hudManager->DeinitGameplay(CountersHideDelay, false);
    _level->PrepareLevelToEnd();
    if (QyInputManager* input = QyInputManager::Instance())
        input->ResetToDefaults();
    ++_currentOrder;
    // In a visit of two parts the first completion gives 1 >= 2, so another part follows; the
    // second gives 2 >= 2 and ends the visit. _order keeps pointing at the finished part until
    // LoadOrderAndLevel runs, which the steps below rely on.
    _isLastOrder = _currentOrder >= int(_complexOrder->Orders().size());
    // Levels that delay it get their box in PrepareFinalOrder, once the camera has reached the
    // customer.
    if (!_level->FinalOrderGenerationDelayed())
        GenerateFinalOrder();
    After(_level->DelayInTheEnd(), [this] {
        if (_isLastOrder)
            CustomersReaction([this] { FinishComplexOrder(); }, false);
        else
            CustomersReaction([this] { SwitchToTheNextOrder(); }, true);
    });
}

void GameManager::OnSomeTargetFailed() {
    RestartLevel();
}

void GameManager::GenerateFinalOrder() {
    // A box that still sits in _boxForCustomer is destroyed here. ShowWellDone moves finished
    // boxes out of it first, which is how they survive into the next part.
    if (TargetBox* previous = _boxForCustomer.Get())
        Destroy(previous->Owner());
    _boxForCustomer = &_level->GetBoxForCustomer(*_order, _boxes->GetTransform(), _fillItemsMaterialSource);
}

// The customer reacts to the finished part, then the result screen shows and runs callback when
// closed. showAds puts an advert before that screen; the last part passes false because
// FinishComplexOrder shows its own, so each part leads to one request.
void GameManager::CustomersReaction(std::function<void()> callback, bool showAds) {
    SwitchToCustomer(0, [this] { PrepareFinalOrder(); });
    std::function<void()> reacted;
    if (showAds)
        reacted = [this, callback] {
            ZorvTools::AdsHelper::ShowInterstitial(LevelInterstitial,
                                                   Callback<>(this, [this, callback] { ShowWellDone(callback); }));
        };
    else
        reacted = [this, callback] { ShowWellDone(callback); };
    const bool wrong = _order->IsWrong();
    // This delay starts together with the camera glide, not after it. A ReactionDelay shorter than
    // the glide would let the customer react before PrepareFinalOrder has put the box in place.
    After(ReactionDelay, [this, wrong, reacted] {
        CustomerController* customer = _customers ? _customers->CurrentCustomer() : nullptr;
        if (!customer) {
            reacted();
            return;
        }
        Callback<> done(this, reacted);
        if (wrong)
            customer->NegativeReaction(std::move(done));
        else
            customer->HappyReaction(std::move(done));
    });
}

void GameManager::PrepareFinalOrder() {
    if (_level->FinalOrderGenerationDelayed())
        GenerateFinalOrder();
    // Frozen before the box is moved, so that its contents are not thrown about by the jump.
    _level->FreezeFinalOrderItems();
    TargetBox* box = _boxForCustomer.Get();
    if (!box)
        return;
    box->GetTransform().SetLocalPosition(ResultBoxPosition);
    // With collisions off, the box cannot push against what stands at the result place.
    if (Item* own = box->Owner().GetComponent<Item>())
        if (Rigidbody* body = own->GetRigidbody())
            body->SetDetectCollisions(false);
}

void GameManager::ShowWellDone(std::function<void()> callback) {
    GameSaveData& save = GameSaveData::Instance();
    // A one-time flag: it spares the saved customers at this result screen and is cleared by doing
    // so.
    if (_shouldKeepCustomersSave)
        _shouldKeepCustomersSave = false;
    else
        save.DeleteSavedCustomers();
    TargetBox* box = _boxForCustomer.Get();
    WellDoneScreen::Input input;
    input.OrderForCustomer = box;
    input.OrderOffsetY = _level->ResultScreenOrderOffsetY();
    if (box)
        if (std::optional<std::string> caption = box->Description()) {
            // Taking unsigned char matters: std::toupper is undefined for negative values, which
            // bytes outside ASCII have where char is signed.
            std::transform(caption->begin(), caption->end(), caption->begin(),
                           [](unsigned char c) { return char(std::toupper(c)); });
            input.Caption = *caption;
        }
    // The reward belongs to the visit, not to a part, so the earlier parts show none; with the
    // unlock screen enabled it is left out here as well.
    if (_isLastOrder && !GameSettings::RequireInstance().IsUnlockScreenEnabled())
        input.Reward = CalculateLevelReward();
    Ref<GameManager> self = this;
    WellDoneScreen::Show(
        input,
        [self, callback](std::monostate) {
            // The level may have been aborted while the screen was open; its box is then destroyed
            // already and the flow must not go on.
            if (!self || !self->_isLevelInProgress)
                return;
            if (TargetBox* done = self->_boxForCustomer.Get()) {
                // The box and its contents are taken off the managers' lists, because the next
                // part empties the table and sets up new boxes, and finished goods must outlast
                // that until payment.
                self->_boxes->UnlinkBox(*done);
                if (Table* table = self->_tableManager->GetTable())
                    table->UnlinkItems(done->CollectedItems());
                // Added before its place is worked out, so the count includes this box: the first
                // one gets place 1, the second place 2.
                self->_finishedOrders.push_back(done);
                done->GetTransform().SetParent(&self->_tableManager->GetTransform(), false);
                done->GetTransform().SetLocalPosition(FinishedBoxPlace(self->_finishedOrders.size()));
            }
            // Ownership has passed to _finishedOrders; a ref left here would let the next
            // GenerateFinalOrder destroy the box.
            self->_boxForCustomer = nullptr;
            if (callback)
                callback();
        },
        false, {},
        [self](WellDoneScreen&) {
            if (self)
                self->_rewardControlPosition = &WellDoneScreen::GetRewardControlPosition;
        });
}

void GameManager::SwitchToTheNextOrder() {
    LoadNextOrderWithinComplex();
    SwitchToGameplay();
}

void GameManager::FinishComplexOrder() {
    // A forced category is good for one visit and is dropped when that visit ends.
    GameSaveData::Instance().SetForcedOrderCategory(std::nullopt);
    ZorvTools::AdsHelper::ShowInterstitial(LevelInterstitial, Callback<>(this, [this] {
                                               // The level can be left while the advert is up, and
                                               // payment must not begin after that.
                                               if (!_isLevelInProgress)
                                                   return;
                                               if (GameSettings::RequireInstance().IsCashBoxEnabled())
                                                   StartCashBoxGameplay();
                                               else
                                                   SkipCashBoxGameplay();
                                           }));
}

// Plays the current part again: _currentOrder and _order stay, while goods and boxes are set up
// anew on the same table. A failure that arrives outside play is ignored.
void GameManager::RestartLevel() {
    if (!_isLevelInProgress)
        return;
    _complexOrder = GameSettings::RequireInstance().GetOrderFor(GameSaveData::Instance().CurrentLevel(), false);
    _level = LevelSetting::GetFor(_order->Setting());
    if (_hudManager)
        _hudManager->DeinitGameplay(0, true);
    PrepareItemsOnTable();
    _boxes->Init(*_order, true);
    _level->PrepareLevelToStart(*_tableManager->GetTable(), _boxes->Boxes());
    SwitchToGameplay();
}

// Clears both places a finished box can be in: those stored for payment and the one still shown to
// the customer.
void GameManager::DestroyFinishedBoxes() {
    for (const Ref<TargetBox>& box : _finishedOrders)
        if (TargetBox* live = box.Get())
            Destroy(live->Owner());
    _finishedOrders.clear();
    if (TargetBox* box = _boxForCustomer.Get())
        Destroy(box->Owner());
    _boxForCustomer = nullptr;
}

// Leaves the visit for the map, and does nothing outside play. The flag is lowered before anything
// is torn down, so that callbacks arriving from here on see the level as left.
void GameManager::AbortLevel() {
    if (!_isLevelInProgress)
        return;
    AnalyticsHelper::TrackLevelFailed();
    if (_hudManager) {
        _hudManager->DeinitGameplay(CountersHideDelay, false);
        _hudManager->HideVignette();
    }
    if (QyInputManager* input = QyInputManager::Instance())
        input->ResetToDefaults();
    _isLevelInProgress = false;
    // What the left visit had pending, made or was paying must not run on under the map or into the next visit.
    CancelPendingSteps();
    DestroyFinishedBoxes();
    if (_isPaying) {
        _isPaying = false;
        if (CashBoxManager* cash = _cashBox.Get()) {
            // Unsubscribed before the cash box is switched off, so that a late target cannot
            // continue a payment that has been abandoned.
            cash->TargetCompleted.Remove(this, &GameManager::OnCashBoxTargetCompleted);
            cash->Disable();
        }
    }
    if (_level)
        _level->AbortLevel();
    // Reloading makes the left visit start over from its first part when the map is closed.
    ShowMetaGame(false, true, {});
    if (TutorialController* tutorials = _tutorialController.Get())
        tutorials->HideAll();
    if (_hudManager && _hudManager->GetAnnouncer())
        _hudManager->GetAnnouncer()->Hide();
}

void GameManager::ShowOptions(std::function<void(bool isRestart)> closed) {
    GameSaveData& save = GameSaveData::Instance();
    OptionsScreen::Input input;
    input.IsBgmEnabled = save.IsBgmEnabled();
    input.IsSfxEnabled = save.IsSfxEnabled();
    input.IsHapticEnabled = save.IsHapticEnabled();
    input.IsRealisticLiquidsEnabled = save.IsRealisticLiquids();
    // The same screen serves as pause menu while a level is in progress.
    input.IsPause = _isLevelInProgress;
    input.IsShowGdprButton = PublisherSdk::Current().ConsentApplies();
    input.BGMProcessor = [](bool enabled) { GameSaveData::Instance().SetIsBgmEnabled(enabled); };
    input.SFXProcessor = [](bool enabled) { GameSaveData::Instance().SetIsSfxEnabled(enabled); };
    input.HapticProcessor = [](bool enabled) { GameSaveData::Instance().SetIsHapticEnabled(enabled); };
    input.RealisticLiquidsProcessor = [](bool realistic) { GameSaveData::Instance().SetIsRealisticLiquids(realistic); };
    // The restart wish is only passed on; acting on it is up to the caller's closed callback.
    OptionsScreen::Show(input, [closed](const OptionsScreen::Output& output) {
        if (closed)
            closed(output.IsRestart);
    });
}

// Opens the map. Closing it starts the current visit through StartCustomersOrder; the work on
// visit, queue and camera is done in the shown callback, when the map is already up.
void GameManager::ShowMetaGame(bool isColdStart, bool reloadOrder, std::function<void()> shownCallback) {
    if (ZorvTools::UI::UiScreenLayout::FindScreen<MetaGameScreen>())
        return;
    if (_hudManager)
        _hudManager->DeinitGameplay(CountersHideDelay, false);
    if (Sound* sound = Sound::Instance())
        sound->Lowpass(true);
    MetaGameScreen::Input input;
    input.IsColdStart = isColdStart;
    if (_complexOrder)
        input.CurrentCustomerType = _complexOrder->Customer();
    Ref<GameManager> self = this;
    MetaGameScreen::Show(
        input,
        [self](std::monostate) {
            if (!self)
                return;
            if (PassersController* passers = self->_passers.Get())
                passers->Play();
            self->StartCustomersOrder();
            if (ZorvTools::UI::ITransitShadow* shadow = ZorvTools::UI::TransitShadow())
                shadow->HideTransitShadow();
            if (Sound* sound = Sound::Instance())
                sound->Lowpass(false);
        },
        true, {},
        [self, reloadOrder, shownCallback](MetaGameScreen&) {
            if (!self)
                return;
            // Must come before the map closes, because StartCustomersOrder presents whatever visit
            // is current then.
            if (reloadOrder)
                self->LoadComplexOrder(true, false);
            if (PassersController* passers = self->_passers.Get())
                passers->Stop();
            // Emptied here and filled again by StartCustomersOrder, so the line matches the visit
            // that follows.
            if (CustomersQueueController* queue = self->_customers.Get())
                queue->ForceClear();
            // Also replaces a glide towards the table that may still be running.
            self->SwitchToCustomer(0);
            if (shownCallback)
                shownCallback();
        });
}
