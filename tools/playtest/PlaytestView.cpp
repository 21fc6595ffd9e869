/*
 * Reads the running game's scene and turns it into what a player at the screen could see and
 * touch: which screen is on top, where its buttons are, and where the goods, boxes, bolts, notes
 * and shelf places lie. Questions start from the game's singletons and the current world, go
 * through casts to the level, table or box that fits, and end in PointOf, which turns a world
 * position into a screen point or nothing. What could be covered by something else goes on through
 * ReachablePoint and IsTouchable, which ask the picker what a finger would hit. Nothing is kept
 * between calls, so an answer describes the moment it was asked for and must be asked again once
 * the game has moved on. A missing manager, camera or table gives an empty answer, not an error.
 */
#include "playtest/PlaytestView.h"

#include <algorithm>

#include "Data/Settings/GameSettings.h"
#include "Data/Settings/InputModuleType.h"
#include "Engine/Input/PhysicsPicker.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/UI/UiScreenLayout.h"
#include "Framework/UI/ZorvButton.h"
#include "Input/QyInputManager.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/Item.h"
#include "Items/Services/IPlayCamera.h"
#include "Items/Tables/Table.h"
#include "Managers/CashBoxManager.h"
#include "Managers/GameManager.h"
#include "Managers/TablesManager.h"
#include "Managers/TargetBoxesManager.h"
#include "MetaGame/MetaGameScreen.h"
#include "MiniGames/BaseLevel.h"
#include "MiniGames/BoxPairs/BoxPairsContainer.h"
#include "MiniGames/CashBox/CashBoxTable.h"
#include "MiniGames/CashBox/CashTargetBox.h"
#include "MiniGames/Donuts/DonutGenerator.h"
#include "MiniGames/Donuts/DonutLevel.h"
#include "MiniGames/Donuts/DonutTable.h"
#include "MiniGames/Donuts/DonutTargets.h"
#include "MiniGames/Juice/BlenderBox.h"
#include "MiniGames/Juice/JuiceLevel.h"
#include "MiniGames/Refrigerator/Refrigerator.h"
#include "MiniGames/Scales/ScalesBox.h"
#include "MiniGames/Scales/ScalesTable.h"
#include "Platform/Publisher/AdvertCardView.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Screens/OptionsScreen/OptionsScreen.h"
#include "Screens/StartScreen/StartScreen.h"
#include "Screens/UnlockOrdersCategoryScreen/UnlockOrdersCategoryScreen.h"
#include "Screens/WellDoneScreen/WellDoneScreen.h"
#include "UI/Hud/QuillHudManager.h"
#include "UI/MenuBoard/MenuBoard.h"
#include "UI/MenuBoard/MenuBoardItem.h"

namespace {

/// Where, around a good's middle, a finger looks for a part of it that shows: up the screen first, where goods
/// behind a wall or a pile stick out.
constexpr Vector2 PeekOffsets[] = {{0, 30}, {0, 60},  {-30, 30}, {30, 30}, {-40, 0},
                                   {40, 0}, {0, -30}, {-60, 0},  {60, 0},  {0, 90}};

// Both edges count as on the screen, so x equal to ScreenSize.x passes. Points have their origin
// at the bottom: a smaller y is lower on the screen, which the sorting in Goods relies on.
bool OnScreen(Vector2 point) {
    return point.x >= 0 && point.y >= 0 && point.x <= PlaytestView::ScreenSize.x &&
           point.y <= PlaytestView::ScreenSize.y;
}

// Looks at the first T in the world and no further: if that one is disabled the answer is null,
// even if another T is enabled.
template <class T>
SceneObject* OpenRoot() {
    T* screen = World::Current().FindFirst<T>();
    return screen && screen->Enabled() ? &screen->Owner() : nullptr;
}

// The first ZorvButton on the object or below it decides. An active object without such a button
// counts as not responding, so a plain picture is reported as seen but not pressable.
bool Responds(const SceneObject& object) {
    if (!object.ActiveInHierarchy())
        return false;
    if (auto* button = object.GetComponentInChildren<ZorvTools::UI::ZorvButton>())
        return button->Enabled() && button->Responds();
    return false;
}

// The cash box counts as open only while change is still owed and at least one active, uncollected
// note lies on its table. Callers may use Box() and Table() of the result without checking them,
// as both were checked here.
CashBoxManager* OpenCashBox() {
    auto* cash = World::Current().FindFirst<CashBoxManager>();
    if (!cash || !cash->Enabled() || !cash->Box() || cash->Box()->ValueLeft() <= 0 || !cash->Table())
        return nullptr;
    for (const Ref<Item>& note : cash->Table()->Items())
        if (note && note->Owner().ActiveInHierarchy() && !note->IsCollected())
            return cash;
    return nullptr;
}

// A null screen or one of another type fails the cast and so counts as not open.
template <class T>
bool IsOpen(ZorvTools::UI::IScreen* screen) {
    auto* open = dynamic_cast<T*>(screen);
    return open && open->Enabled();
}

/// The open screen drawn above the others, which takes the touches: one opened over another is on top of it.
std::optional<PlaytestScreen> TopScreen() {
    std::optional<PlaytestScreen> top;
    int topOrder = 0;
    for (ZorvTools::UI::IScreen* screen : ZorvTools::UI::UiScreenLayout::Screens()) {
        // Stays empty for a screen of a kind not listed here; such a screen is passed over and
        // does not hide the ones below it.
        std::optional<PlaytestScreen> kind;
        if (IsOpen<OptionsScreen>(screen))
            kind = PlaytestScreen::Options;
        else if (IsOpen<UnlockOrdersCategoryScreen>(screen))
            kind = PlaytestScreen::Unlock;
        else if (IsOpen<WellDoneScreen>(screen))
            kind = PlaytestScreen::WellDone;
        else if (IsOpen<MetaGameScreen>(screen))
            kind = PlaytestScreen::MetaGame;
        else if (IsOpen<StartScreen>(screen))
            kind = PlaytestScreen::Start;
        // With equal orders the later one in the list wins: orders 5, 7, 7 give the third screen.
        // The test for an empty top lets the first open screen in even if its order is below 0.
        if (kind && (!top || screen->Order() >= topOrder)) {
            top = kind;
            topOrder = screen->Order();
        }
    }
    return top;
}

} // namespace

// The order of the questions is the rule here: several states can hold at once, and the first that
// fits is the answer. Whatever would take the touches must be asked before what lies under it, so
// the advert comes before the screens and the screens before the board, the cash box and the
// level.
PlaytestScreen PlaytestView::OpenScreen() {
    GameManager* game = GameManager::Instance();
    if (!game)
        return PlaytestScreen::Loading;
    if (PublisherSdk* sdk = World::Current().GetSystem<PublisherSdk>();
        sdk && sdk->CurrentAdvert() && sdk->CurrentAdvert()->IsShown())
        return PlaytestScreen::Advert;
    if (std::optional<PlaytestScreen> screen = TopScreen())
        return *screen;
    // These look in the world instead of the layout's list, so an enabled screen that the list
    // does not hold is still found. No drawing order is compared here: the fixed order of the
    // lines decides.
    if (OpenRoot<OptionsScreen>())
        return PlaytestScreen::Options;
    if (OpenRoot<UnlockOrdersCategoryScreen>())
        return PlaytestScreen::Unlock;
    if (OpenRoot<WellDoneScreen>())
        return PlaytestScreen::WellDone;
    if (OpenRoot<MetaGameScreen>())
        return PlaytestScreen::MetaGame;
    if (OpenRoot<StartScreen>())
        return PlaytestScreen::Start;
    if (game->IsMenuBoardOpened() && World::Current().FindFirst<MenuBoard>())
        return PlaytestScreen::MenuBoard;
    // Asked before the level, so while there is change to give, the answer is the cash box even if
    // a level is still in progress.
    if (OpenCashBox())
        return PlaytestScreen::CashBox;
    if (game->IsLevelInProgress() && game->Level())
        return PlaytestScreen::Level;
    // What remains when the game manager exists and nothing above applies.
    return PlaytestScreen::Shop;
}

// The switch has no default, so a compiler that checks switches over enums can point out a new
// screen without a name. The return after it serves values outside the listed cases.
std::string PlaytestView::ScreenName(PlaytestScreen screen) {
    switch (screen) {
    case PlaytestScreen::Loading:
        return "loading";
    case PlaytestScreen::Advert:
        return "advert";
    case PlaytestScreen::Options:
        return "options";
    case PlaytestScreen::Unlock:
        return "unlock";
    case PlaytestScreen::WellDone:
        return "well-done";
    case PlaytestScreen::MetaGame:
        return "map";
    case PlaytestScreen::Start:
        return "start";
    case PlaytestScreen::MenuBoard:
        return "menu-board";
    case PlaytestScreen::CashBox:
        return "cash-box";
    case PlaytestScreen::Level:
        return "level";
    case PlaytestScreen::Shop:
        return "shop";
    }
    return "unknown";
}

// Null means either that the screen is closed or that it is a kind without a root here: loading,
// advert, cash box, level and shop. Button finds nothing on those.
SceneObject* PlaytestView::ScreenRoot(PlaytestScreen screen) {
    switch (screen) {
    case PlaytestScreen::Options:
        return OpenRoot<OptionsScreen>();
    case PlaytestScreen::Unlock:
        return OpenRoot<UnlockOrdersCategoryScreen>();
    case PlaytestScreen::WellDone:
        return OpenRoot<WellDoneScreen>();
    case PlaytestScreen::MetaGame:
        return OpenRoot<MetaGameScreen>();
    case PlaytestScreen::Start:
        return OpenRoot<StartScreen>();
    case PlaytestScreen::MenuBoard:
        return OpenRoot<MenuBoard>();
    default:
        return nullptr;
    }
}

// The path is looked up below the screen's root. A button that is there but does not respond is
// still returned, with its last value false, so a caller can tell "not ready yet" from "not
// there". One whose centre is off the screen counts as not there.
std::optional<PlaytestButton> PlaytestView::Button(PlaytestScreen screen, std::string_view path) {
    SceneObject* root = ScreenRoot(screen);
    SceneObject* object = root ? root->Find(path) : nullptr;
    if (!object || !object->ActiveInHierarchy())
        return std::nullopt;
    auto* rect = dynamic_cast<UiRect*>(&object->GetTransform());
    std::optional<Vector2> point = rect ? PointOf(*rect) : std::nullopt;
    if (!point)
        return std::nullopt;
    return PlaytestButton{std::string(path), *point, Responds(*object)};
}

namespace {

// Shared by both public lists; the flag decides whether entries other than the board's target are
// left out.
std::vector<PlaytestButton> MenuBoardButtons(bool wantedOnly) {
    std::vector<PlaytestButton> buttons;
    MenuBoard* board = World::Current().FindFirst<MenuBoard>();
    if (!board)
        return buttons;
    // True when no entry needs to match the target: either the caller wants the whole board, or
    // the page is in partial selection, where any entry will do. Otherwise the loop keeps just the
    // entries whose id is TargetItemId.
    const bool anyGood = !wantedOnly || board->PageStatus() == MenuBoardPageStatus::PartialSelection;
    for (const Ref<MenuBoardItem>& entry : board->Items()) {
        MenuBoardItem* item = entry.Get();
        if (!item || !item->Owner().ActiveInHierarchy() || item->ItemId().IsEmpty())
            continue;
        if (!anyGood && item->ItemId() != board->TargetItemId())
            continue;
        auto* rect = dynamic_cast<UiRect*>(&item->GetTransform());
        std::optional<Vector2> point = rect ? PlaytestView::PointOf(*rect) : std::nullopt;
        // Both the entry and its button must agree before it is reported as pressable; an entry
        // that fails either is still listed.
        if (point)
            buttons.push_back({item->Owner().Name(), *point, item->IsInteractable() && Responds(item->Owner())});
    }
    return buttons;
}

} // namespace

// During partial selection this gives the same list as MenuButtons.
std::vector<PlaytestButton> PlaytestView::WantedMenuButtons() {
    return MenuBoardButtons(true);
}

std::vector<PlaytestButton> PlaytestView::MenuButtons() {
    return MenuBoardButtons(false);
}

// The pause button belongs to the HUD, not to one of the screens, so it is found without
// ScreenRoot and whatever OpenScreen says.
std::optional<PlaytestButton> PlaytestView::PauseButton() {
    QuillHudManager* hud = QuillHudManager::Instance();
    SceneObject* object = hud ? hud->Owner().Find("TopBar/Pause") : nullptr;
    auto* rect = object && object->ActiveInHierarchy() ? dynamic_cast<UiRect*>(&object->GetTransform()) : nullptr;
    std::optional<Vector2> point = rect ? PointOf(*rect) : std::nullopt;
    if (!point)
        return std::nullopt;
    // A point exists only if the object was found and active, so object cannot be null here.
    return PlaytestButton{"TopBar/Pause", *point, Responds(*object)};
}

// Uses the same test for a shown advert as OpenScreen. It gives the place only and does not tell
// whether the button responds yet.
std::optional<Vector2> PlaytestView::AdvertCloseButton() {
    PublisherSdk* sdk = World::Current().GetSystem<PublisherSdk>();
    Ref<AdvertCardView> view =
        sdk && sdk->CurrentAdvert() && sdk->CurrentAdvert()->IsShown() ? sdk->CardView() : Ref<AdvertCardView>();
    return view ? PointOf(view->CloseButton()) : std::nullopt;
}

// Works in three passes: the boxes that still want something, then the goods with their points,
// then the pairing of the two. The sorting must come before the pairing, since goods earlier in
// the list get the first claim on what a box wants.
std::vector<PlaytestGood> PlaytestView::Goods() {
    std::vector<PlaytestGood> goods;
    GameManager* game = GameManager::Instance();
    Camera* camera = PlayCamera();
    Table* table = game && game->TableManager() ? game->TableManager()->GetTable() : nullptr;
    if (!table || !camera)
        return goods;
    std::vector<TargetBox*> boxes;
    if (TargetBoxesManager* manager = game->TargetBoxes())
        for (const Ref<TargetBox>& box : manager->Boxes())
            if (box && box->Enabled() && box->Owner().ActiveInHierarchy() && box->CollectibleIds &&
                !box->CollectibleIds->empty())
                boxes.push_back(box.Get());
    for (const Ref<Item>& entry : table->Items()) {
        Item* item = entry.Get();
        if (!item || item->IsCollected() || !item->Owner().ActiveInHierarchy())
            continue;
        // The good's middle must be on the screen; a good whose middle is outside is left out even
        // if its edge shows.
        std::optional<Vector2> point = PointOf(item->GetTransform().Position(), *camera);
        if (!point)
            continue;
        // A good partly hidden behind a wall or another good is taken by the part that shows, as a person would.
        std::optional<Vector2> reached = ReachablePoint(*item, *point, *camera);
        // A good that no finger can reach stays in the list with its middle as the point and
        // touchable false. It has no box until the pairing below.
        goods.push_back({entry, item->Id(), reached.value_or(*point), {}, Vector2(0), reached.has_value()});
    }
    // Goods a finger can take come first, the lowest on the screen first.
    std::stable_sort(goods.begin(), goods.end(), [](const PlaytestGood& a, const PlaytestGood& b) {
        // For example, a covered good at y 100 and free ones at 300 and 200 come out as 200, 300,
        // 100. The sort is stable, so equal goods keep the table's order and the same scene gives
        // the same list.
        return a.touchable != b.touchable ? a.touchable : a.point.y < b.point.y;
    });
    // A box that wants two more of a good is given the two lowest; any further copy is not wanted.
    std::vector<std::vector<Guid>> left;
    // Copies of the lists: the pairing strikes units off them, and the game's own boxes must not
    // lose any.
    for (TargetBox* box : boxes)
        left.push_back(*box->CollectibleIds);
    for (PlaytestGood& good : goods) {
        for (size_t b = 0; b < boxes.size(); ++b) {
            // One entry stands for one wanted unit. If the only box wants A, A, B and three goods
            // A are on the table, the first two strike off an A each and the third finds none, so
            // its box stays null.
            auto unit = std::find(left[b].begin(), left[b].end(), good.id);
            if (unit == left[b].end())
                continue;
            // A held good follows the finger over the drag plane: it is dropped where it hangs over the box.
            Vector3 opening = boxes[b]->GetTransform().Position();
            opening.y = DragPlaneHeight;
            // The unit is struck off only once the drop point is known to be on the screen. If it
            // is not, the unit stays for a later good and this good tries the next box.
            if (std::optional<Vector2> at = PointOf(opening, *camera)) {
                left[b].erase(unit);
                good.box = boxes[b];
                good.boxPoint = *at;
                break;
            }
        }
    }
    return goods;
}

// Keeps the order of Goods. Covered goods are included if a box wants them, so a caller must still
// look at touchable before reaching for one.
std::vector<PlaytestGood> PlaytestView::WantedGoods() {
    std::vector<PlaytestGood> goods = Goods();
    std::erase_if(goods, [](const PlaytestGood& good) { return !good.box; });
    return goods;
}

// Nothing unless a juice level with a blender box is being played. The button and the mouth are
// filled in separately, and either can stay empty while the rest is valid.
std::optional<PlaytestBlender> PlaytestView::Blender() {
    auto* level = dynamic_cast<JuiceLevel*>(Level());
    BlenderBox* box = level ? level->GetTargetBox() : nullptr;
    if (!box)
        return std::nullopt;
    PlaytestBlender blender;
    blender.blending = box->IsItemsCollected();
    blender.done = box->IsCompleted();
    blender.fill = box->JuiceMakingProgress();
    blender.fillPerSecond = box->JuiceMakingSpeed();
    blender.speed = box->NormalizedSpeed();
    Item* button = box->Button();
    Camera* camera = PlayCamera();
    // An inactive button or one off the screen leaves blender.button empty. A button that is on
    // the screen but wholly covered keeps its middle as the point.
    if (button && camera && button->Owner().ActiveInHierarchy())
        if ((blender.button = PointOf(button->GetTransform().Position(), *camera))) {
            // A good left lying in front of the button takes the finger: what shows of the button is pressed instead.
            if (std::optional<Vector2> reached = ReachablePoint(*button, *blender.button, *camera))
                blender.button = reached;
        }
    if (const Collider* mouth = box->Trigger(); mouth && camera) {
        // Where a held fruit hangs right over the jar: its middle at the height the drag carries goods.
        Vector3 over = mouth->GetTransform().Position();
        // Only the height changes; x and z stay those of the mouth. If the plane's closest point
        // is at height 2 and GrabAnchor is 0.5, the fruit hangs at 2.5. Without an input manager
        // the mouth's own height is used.
        if (QyInputManager* input = QyInputManager::Instance())
            over.y = input->ItemsDragPlane().ClosestPoint(over).y + input->GrabAnchor();
        blender.mouth = PointOf(over, *camera);
    }
    return blender;
}

// Bolts that are gone or off the screen are skipped, so a place in the result is not always the
// layout's index: if the second of three is skipped, the third is at index 1.
std::vector<PlaytestBolt> PlaytestView::DonutBolts() {
    std::vector<PlaytestBolt> bolts;
    auto* level = dynamic_cast<DonutLevel*>(Level());
    DonutTable* table = level ? level->GetDonutTable() : nullptr;
    DonutGenerator* generator = table ? table->GetDonutGenerator() : nullptr;
    DonutTargets* layout = generator ? generator->CurrentTarget() : nullptr;
    Camera* camera = PlayCamera();
    if (!layout || !camera)
        return bolts;
    for (size_t i = 0; i < layout->Targets().size(); ++i) {
        Transform* bolt = layout->Targets()[i].Get();
        if (!bolt)
            continue;
        // The middle of a half-full stack: inside the bolt's touch area, whatever the donuts' height.
        std::optional<Vector2> point = PointOf(bolt->Position() + Vector3(0, 0.4f, 0), *camera);
        if (!point)
            continue;
        // Lenght is asked of the layout, so it is the same for each bolt. The last value marks the
        // active bolt by comparing pointers, not positions.
        PlaytestBolt seen{*point, {}, layout->Lenght(), layout->ActiveBolt() == bolt};
        // Must use the layout's index i, not the size of the result, which falls behind once a
        // bolt has been skipped.
        for (const Ref<Item>& donut : layout->DonutsOn(i))
            if (donut)
                seen.donuts.push_back(donut->Id());
        bolts.push_back(std::move(seen));
    }
    return bolts;
}

// The boxes are not among the table's own items here: they are reached through its generators, and
// an item counts as a box when it carries the BoxPairsContainer module.
std::vector<PlaytestPairBox> PlaytestView::PairBoxes() {
    std::vector<PlaytestPairBox> boxes;
    GameManager* game = GameManager::Instance();
    Camera* camera = PlayCamera();
    Table* table = game && game->TableManager() ? game->TableManager()->GetTable() : nullptr;
    if (!table || !camera)
        return boxes;
    // The middle of a box's top, which the camera sees whether its lid is open or shut.
    const Vector3 top{0, 0.6f, 0};
    for (const Ref<ItemsGenerator>& generator : table->GetItemsGenerators()) {
        if (!generator)
            continue;
        for (const Ref<Item>& entry : generator->Items()) {
            Item* item = entry.Get();
            const BoxPairsContainer* box = item ? item->TryGetModule<BoxPairsContainer>() : nullptr;
            // Boxes already matched can still exist for a while, so being collected, on the
            // removed layer or inactive each rule one out.
            if (!box || item->IsCollected() || item->Layer() == BoxPairsContainer::RemovedLayer ||
                !item->Owner().ActiveInHierarchy())
                continue;
            // The offset is in the box's own space, so the point follows the box when it is turned
            // or scaled.
            std::optional<Vector2> point = PointOf(item->GetTransform().TransformPoint(top), *camera);
            if (!point)
                continue;
            // The good inside is told only while the box is open. A shut box gives Guid::Empty, so
            // a player has to open it to learn what it holds, as a person does. An open box
            // without a target gives the same value.
            const Item* hidden = box->TargetItem.Get();
            boxes.push_back({entry, *point, box->IsOpen, box->IsOpen && hidden ? hidden->Id() : Guid::Empty});
        }
    }
    return boxes;
}

// One inner list per shelf in the fridge's order, empty ones included, so the outer index is the
// shelf's index. Places without a root are skipped, so the inner index can differ from the
// fridge's.
std::vector<std::vector<PlaytestShelfPlace>> PlaytestView::FridgeShelves() {
    std::vector<std::vector<PlaytestShelfPlace>> shelves;
    GameManager* game = GameManager::Instance();
    Camera* camera = PlayCamera();
    Table* table = game && game->TableManager() ? game->TableManager()->GetTable() : nullptr;
    auto* fridge = dynamic_cast<Refrigerator*>(table);
    if (!fridge || !camera)
        return shelves;
    // A good stands on its place by its bottom: fingers take it and drop it by its middle.
    const Vector3 middle(0, FridgeGoodMiddle, 0);
    for (const Refrigerator::Shelf& shelf : fridge->Anchors()) {
        // This reference holds only until the next emplace_back, which may move the lists, so it
        // must not be kept past this turn of the loop.
        std::vector<PlaytestShelfPlace>& places = shelves.emplace_back();
        for (const Refrigerator::ItemPlacement& place : shelf.Placements()) {
            const Transform* root = place.Root();
            if (!root)
                continue;
            PlaytestShelfPlace entry;
            // A place off the screen is still added, with placePoint left at its default, so the
            // places after it do not shift.
            if (std::optional<Vector2> point = PointOf(root->Position() + middle, *camera))
                entry.placePoint = *point;
            if (Item* item = place.Item.Get()) {
                entry.item = item;
                entry.id = item->Id();
                // Taken from the good itself and not from its place, so the two points differ
                // while the good is away from where it belongs.
                if (std::optional<Vector2> point = PointOf(item->GetTransform().Position() + middle, *camera))
                    entry.goodPoint = *point;
            }
            places.push_back(entry);
        }
    }
    return shelves;
}

// Nothing unless the current table is a scales table with a box and there is a camera to see it.
std::optional<PlaytestScales> PlaytestView::Scales() {
    GameManager* game = GameManager::Instance();
    Camera* camera = PlayCamera();
    Table* table = game && game->TableManager() ? game->TableManager()->GetTable() : nullptr;
    auto* scalesTable = dynamic_cast<ScalesTable*>(table);
    ScalesBox* box = scalesTable ? scalesTable->Scales() : nullptr;
    if (!box || !camera)
        return std::nullopt;
    PlaytestScales scales;
    scales.weight = box->Weight();
    scales.target = box->TargetWeight();
    scales.maxTarget = box->MaxTargetWeight();
    Vector3 over = box->GetTransform().Position();
    over.y = DragPlaneHeight;
    if (std::optional<Vector2> point = PointOf(over, *camera))
        scales.dropPoint = *point;
    // The same height as the drop point but moved along the world's x axis, so a good let go there
    // is beside the scales instead of over them.
    if (std::optional<Vector2> point = PointOf(over - Vector3(ScalesAsideDistance, 0, 0), *camera))
        scales.asidePoint = *point;
    // For goods already on the scales the way is turned round: their box point is the place aside,
    // where they are dragged to take weight off. It must therefore be worked out before this loop.
    // Whether a finger reaches them is not tested, and touchable keeps its default.
    for (const Ref<Item>& entry : box->CollectedItems())
        if (Item* item = entry.Get())
            if (std::optional<Vector2> point = PointOf(item->GetTransform().Position(), *camera))
                scales.onScale.push_back({entry, item->Id(), *point, box, scales.asidePoint});
    return scales;
}

// An open cash box has more than 0 left by definition, so 0 means that it is not open. That
// includes change still owed with no note left to give.
int PlaytestView::ChangeLeft() {
    CashBoxManager* cash = OpenCashBox();
    return cash ? cash->Box()->ValueLeft() : 0;
}

std::vector<PlaytestNote> PlaytestView::Notes() {
    std::vector<PlaytestNote> notes = DrawerNotes();
    std::erase_if(notes, [](const PlaytestNote& note) { return !note.touchable; });
    return notes;
}

// Lists the covered notes too, with touchable false and their middle as the point; Notes drops
// those.
std::vector<PlaytestNote> PlaytestView::DrawerNotes() {
    std::vector<PlaytestNote> notes;
    CashBoxManager* cash = OpenCashBox();
    Camera* camera = PlayCamera();
    if (!cash || !camera)
        return notes;
    for (const Ref<Item>& entry : cash->Table()->Items()) {
        Item* note = entry.Get();
        if (!note || note->IsCollected() || !note->Owner().ActiveInHierarchy())
            continue;
        if (std::optional<Vector2> point = PointOf(note->GetTransform().Position(), *camera)) {
            // A note half under another is taken by the end that shows.
            std::optional<Vector2> reached = ReachablePoint(*note, *point, *camera);
            notes.push_back({entry, CashTargetBox::ValueOf(*note), reached.value_or(*point), reached.has_value()});
        }
    }
    return notes;
}

bool PlaytestView::InputAccepted() {
    GameManager* game = GameManager::Instance();
    return game && game->IsInputEnabled();
}

BaseLevel* PlaytestView::Level() {
    GameManager* game = GameManager::Instance();
    return game ? game->Level() : nullptr;
}

std::string PlaytestView::LevelName() {
    BaseLevel* level = Level();
    return level ? level->TrackingName() : std::string();
}

// False as well when there are no settings yet.
bool PlaytestView::IsTapMode() {
    const GameSettings* settings = GameSettings::Instance();
    return settings && settings->GetInputModuleType() == InputModuleType::Tap;
}

// The camera is that of the root canvas, not the play camera, as the interface may be drawn by
// another one.
std::optional<Vector2> PlaytestView::PointOf(const UiRect& rect) {
    auto* canvas = rect.Owner().GetComponentInParent<Canvas>();
    Camera* camera = canvas ? canvas->Root().ViewCamera() : nullptr;
    if (!camera)
        return std::nullopt;
    std::array<Vector3, 4> corners = rect.WorldCorners();
    // The mean of the corners is the middle wherever the rect's pivot is: corners at x 0, 0, 20,
    // 20 and y 0, 10, 10, 0 give (10, 5).
    Vector3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    return PointOf(centre, *camera);
}

// Says where a point would be drawn, not whether something hides it; that takes IsTouchable.
std::optional<Vector2> PlaytestView::PointOf(Vector3 world, const Camera& camera) {
    Vector3 screen = camera.WorldToScreen(world);
    Vector2 point(screen.x, screen.y);
    // A point counts when the camera draws it: between its near and far planes, which an orthographic camera may
    // put behind itself.
    if (screen.z < camera.NearPlane() || screen.z > camera.FarPlane() || !OnScreen(point))
        return std::nullopt;
    return point;
}

bool PlaytestView::IsTouchable(const Item& item, Vector2 point, const Camera& camera) {
    // A good under another one, or behind a box's wall, is seen but not reached: a finger there takes the other.
    auto* picker = camera.Owner().GetComponent<PhysicsPicker>();
    // Without a picker there is nothing to ask, so everything counts as reachable.
    if (!picker)
        return true;
    std::optional<PointerHit> hit = picker->Raycast(point);
    SceneObject* touched = hit ? hit->object.Get() : nullptr;
    // The hit may be on a child's collider, so the item is looked for upwards from it. Addresses
    // are compared, so another copy of the same good on top does not pass for this one.
    return touched && touched->GetComponentInParent<Item>(true) == &item;
}

// Tries the middle first and then PeekOffsets in order, stopping at the first hit: from (100, 200)
// it goes to (100, 230), then (100, 260). Each try on the screen may cost a raycast, up to eleven
// for a covered item. An empty answer means none of these points hit it, though a part further
// away may still show.
std::optional<Vector2> PlaytestView::ReachablePoint(const Item& item, Vector2 point, const Camera& camera) {
    if (IsTouchable(item, point, camera))
        return point;
    for (Vector2 offset : PeekOffsets)
        if (Vector2 peek = point + offset; OnScreen(peek) && IsTouchable(item, peek, camera))
            return peek;
    return std::nullopt;
}

Camera* PlaytestView::PlayCamera() {
    IPlayCamera* play = IPlayCamera::Instance();
    return play ? play->GetCamera() : nullptr;
}
