#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Math/Guid.h"
#include "Engine/Math/Vector.h"

class BaseLevel;
class Camera;
class Item;
class SceneObject;
class TargetBox;
class UiRect;

/// The screens the player tells apart, the topmost first when several are open.
enum class PlaytestScreen {
    Loading,
    Advert,
    Options,
    Unlock,
    WellDone,
    MetaGame,
    Start,
    MenuBoard,
    CashBox,
    Level,
    Shop
};

/// A button that a person could see, at its centre in game-screen pixels.
struct PlaytestButton {
    std::string name; ///< its path under the screen, such as "StartButtons/Start"
    Vector2 point{0};
    bool responds = false; ///< it and every group above it take touches now
};

/// A good lying on a table, where it shows on the game screen.
struct PlaytestGood {
    Ref<Item> item;
    Guid id;
    Vector2 point{0};
    Ref<TargetBox> box; ///< an open box that still wants it; empty when no box does
    Vector2 boxPoint{0}; ///< where that box shows
    /// Whether a finger at the point takes this good; false when another good or a box's wall lies in front.
    bool touchable = true;
};

/// A bolt of the donut level, where its stack shows on the game screen.
struct PlaytestBolt {
    Vector2 point{0};
    std::vector<Guid> donuts; ///< bottom first; a lifted donut is still its bolt's top
    int capacity = 0;
    bool lifted = false; ///< its top donut is lifted
};

/// A lidded box of the pairs game, where it shows on the game screen.
struct PlaytestPairBox {
    Ref<Item> item;
    Vector2 point{0};
    bool open = false;
    Guid shown; ///< the good a person sees in it while it is open; empty while it is closed
};

/// A banknote on the money table.
struct PlaytestNote {
    Ref<Item> item;
    int value = 0;
    Vector2 point{0};
    bool touchable = true; ///< false when something lies over it where it shows
};

/// One place on a fridge's shelf and the good on it, where each shows on the game screen.
struct PlaytestShelfPlace {
    Ref<Item> item;
    Guid id; ///< the good's, empty for an empty place
    Vector2 goodPoint{0}; ///< the middle of the good
    Vector2 placePoint{0}; ///< where a good dropped settles on this place
};

/// The scale of a scales level: its weights and where to drop goods on it or beside it.
struct PlaytestScales {
    float weight = 0;
    float target = 0;
    float maxTarget = 0;
    Vector2 dropPoint{0}; ///< over the middle of the pan, at the height goods are carried
    Vector2 asidePoint{0}; ///< on the table beside the scale
    std::vector<PlaytestGood> onScale; ///< the goods lying on it
};

/// The blender of a juice level, as a person sees it.
struct PlaytestBlender {
    bool blending = false; ///< its fruits are in and its button works
    bool done = false; ///< the juice is made
    float fill = 0; ///< how full the jar is, 0..1
    float fillPerSecond = 0; ///< how fast it fills at full speed
    float speed = 0; ///< the motor's speed, 0..1
    std::optional<Vector2> button; ///< where its button shows, on a part that no good in front of it hides if any
    std::optional<Vector2> mouth; ///< where the mouth of its jar shows, over which fruits are let go
};

/// What the automatic player reads of the scene: which screen is open, where its buttons are, the goods on the
/// table and which of them the open boxes want, and the change still to give. Reading never changes the game.
class PlaytestView {
public:
    /// The game screen's size in pixels.
    static constexpr Vector2 ScreenSize{1080.0f, 1920.0f};
    /// World height of the plane that a finger moves a held good on, which then rides just above it.
    static constexpr float DragPlaneHeight = 7.5f;
    /// World units from the bottom of a fridge's good to its middle.
    static constexpr float FridgeGoodMiddle = 0.6f;
    /// World units nearer the camera than the scale where a good taken off it is put down.
    static constexpr float ScalesAsideDistance = 3;

    /// The topmost open screen.
    static PlaytestScreen OpenScreen();
    /// A short name for the report: "start", "well-done" and so on.
    static std::string ScreenName(PlaytestScreen screen);

    /// The button at path under the open screen's root, when it is active and shows on the game screen.
    static std::optional<PlaytestButton> Button(PlaytestScreen screen, std::string_view path);
    /// The menu board's buttons that show the good it asks for, or any good on a page that takes whatever is tapped.
    static std::vector<PlaytestButton> WantedMenuButtons();
    /// Every good's button on the menu board, wanted or not.
    static std::vector<PlaytestButton> MenuButtons();
    /// The heads-up display's pause button, which opens the options over play.
    static std::optional<PlaytestButton> PauseButton();
    /// The close button of the advert card on screen; none while no card is shown.
    static std::optional<Vector2> AdvertCloseButton();

    /// Every good on the play table not yet collected that shows on the game screen, nearest the bottom first.
    static std::vector<PlaytestGood> Goods();
    /// The goods that an open box still wants.
    static std::vector<PlaytestGood> WantedGoods();

    /// The blender of the juice level being played; none in other levels.
    static std::optional<PlaytestBlender> Blender();
    /// The bolts of a running donut level in play order; empty in every other level.
    static std::vector<PlaytestBolt> DonutBolts();
    /// The pairs game's boxes still in play that show on the game screen, in the table's order.
    static std::vector<PlaytestPairBox> PairBoxes();
    /// The shelves of the fridge being played, top to bottom as the level lists them; empty for another level.
    static std::vector<std::vector<PlaytestShelfPlace>> FridgeShelves();
    /// The scale of the scales level being played; none for another level.
    static std::optional<PlaytestScales> Scales();

    /// The change still to give, 0 when no payment is open.
    static int ChangeLeft();
    /// The banknotes on the money table that a finger reaches on the game screen.
    static std::vector<PlaytestNote> Notes();
    /// Every banknote on the money table that shows on the game screen, also those that others cover.
    static std::vector<PlaytestNote> DrawerNotes();

    /// Whether the game takes touches at all now.
    static bool InputAccepted();
    /// The level of the part being played, or nullptr.
    static BaseLevel* Level();
    /// The level's tracking name, empty without a level.
    static std::string LevelName();
    /// Whether goods are played by tapping (else by dragging them onto their box).
    static bool IsTapMode();

    /// Where a rectangle's centre shows on the game screen; none when it is off the screen.
    static std::optional<Vector2> PointOf(const UiRect& rect);
    /// Where a world point shows through camera; none when behind it or off the screen.
    static std::optional<Vector2> PointOf(Vector3 world, const Camera& camera);
    /// The camera that shows the shop and its goods.
    static Camera* PlayCamera();
    /// Whether a finger at that point of the screen would take the good, and not something in front of it.
    static bool IsTouchable(const Item& item, Vector2 point, const Camera& camera);
    /// Where a finger takes a good that shows at that point: the point itself, or a part of the good that shows
    /// around it when something lies over its middle; none when nothing of it is reached.
    static std::optional<Vector2> ReachablePoint(const Item& item, Vector2 point, const Camera& camera);

private:
    static SceneObject* ScreenRoot(PlaytestScreen screen);
};
