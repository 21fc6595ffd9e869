/*
 * Feeds synthetic keys and mouse buttons through the game's action maps and checks what the
 * registered receivers hear. The Player map carries the stick and the Cheats map the map move;
 * receivers attach to a map and hear nothing until that map is enabled. Input is queued on the
 * synthetic device and turned into callbacks by the next Step. Lookups by name and the state after
 * Dispose are checked too.
 */
#include "Input/GameInput.h"
#include "Engine/Input/Controls.h"
#include "Engine/Input/SyntheticInput.h"
#include "Support/TestWorld.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

/// Notes every call it hears as "name:x,y".
class Receiver : public Object, public GameInput::IPlayerActions, public GameInput::ICheatsActions {
public:
    explicit Receiver(std::string name) : name(std::move(name)) {}
    void OnStick(ControlAction& context) override { Note(context); }
    void OnPlayerMapMove(ControlAction& context) override { Note(context); }

    std::string name;
    std::vector<std::string> notes;

private:
    // The g format drops trailing zeros, so a value of (1, 0) is noted as "first:1,0".
    void Note(ControlAction& context) {
        notes.push_back(fmt::format("{}:{:g},{:g}", name, context.Value().x, context.Value().y));
    }
};

class GameInputTest : public TestWorld {
protected:
    // The body runs after input and game have been constructed, yet before a test can enable a
    // map.
    GameInputTest() { Controls::Install(world); }

    SyntheticInput input;
    GameInput game;
};

TEST_F(GameInputTest, TheStickFollowsTheMovementKeysForEveryReceiverOnce) {
    Receiver first("first"), second("second");
    GameInput::PlayerActions player = game.Player();
    player.AddCallbacks(&first);
    // Adding the same receiver again has no effect; otherwise each phase would be noted twice.
    player.AddCallbacks(&first);
    player.AddCallbacks(&second);
    game.Enable();
    EXPECT_TRUE(player.enabled());

    input.KeyDown(Key::D);
    Step();
    input.KeyUp(Key::D);
    Step();
    EXPECT_EQ(first.notes, (std::vector<std::string>{"first:1,0", "first:1,0", "first:0,0"}))
        << "started, performed, cancelled";
    EXPECT_EQ(second.notes.size(), 3u);

    player.RemoveCallbacks(&second);
    Receiver third("third");
    player.SetCallbacks(&third);
    // One press yields two notes in a single step, started and performed, both with the same
    // value.
    input.KeyDown(Key::Up);
    Step();
    EXPECT_EQ(first.notes.size(), 3u) << "set replaces every receiver";
    EXPECT_EQ(second.notes.size(), 3u);
    EXPECT_EQ(third.notes, (std::vector<std::string>{"third:0,1", "third:0,1"}));

    // The Up key is still held here, and the cancelling (0, 0) arrives at once, without another
    // Step.
    player.Disable();
    EXPECT_FALSE(player.enabled());
    EXPECT_EQ(third.notes.back(), "third:0,0") << "switching the map off cancels the stick";
}

TEST_F(GameInputTest, TheMapMoveCheatIsAClickWithControlHeld) {
    Receiver cheat("cheat");
    game.Cheats().AddCallbacks(&cheat);
    game.Cheats().Enable();
    input.MouseMove({300, 300});
    input.MouseDown();
    Step();
    // The button has to come up first, so that the click with Control held counts as a new press.
    input.MouseUp();
    Step();
    EXPECT_TRUE(cheat.notes.empty());
    input.KeyDown(Key::LeftControl);
    input.MouseDown();
    Step();
    EXPECT_EQ(cheat.notes, (std::vector<std::string>{"cheat:1,0", "cheat:1,0"}));
}

TEST_F(GameInputTest, ActionsAreFoundByMapAndNameAndTheDefaultSchemeIsTheOnlyOne) {
    EXPECT_EQ(game.Name(), "GameInput");
    // A path with a map name looks in that map alone, while a bare name is searched for in every
    // map. A miss gives null unless the second argument is true, in which case it throws.
    EXPECT_EQ(game.FindAction("Player/Stick"), &game.Player().Stick());
    EXPECT_EQ(game.FindAction("PlayerMapMove"), &game.Cheats().PlayerMapMove());
    EXPECT_EQ(game.FindAction("Cheats/Stick"), nullptr);
    EXPECT_THROW(game.FindAction("Jump", true), std::out_of_range);
    EXPECT_TRUE(game.Contains(game.Player().Stick()));
    EXPECT_EQ(game.Actions().size(), 2u);
    EXPECT_EQ(game.Bindings().size(), 3u);
    const ControlBinding* keys = game.FindBinding("Stick", "WASD");
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->source, ControlBinding::Source::KeyAxes);
    ASSERT_NE(game.FindBinding("Cheats/PlayerMapMove", "Ctrl+click"), nullptr);
    EXPECT_EQ(game.FindBinding("Stick", "Ctrl+click"), nullptr);
    EXPECT_EQ(game.Player().Stick().Bindings()[0].deadZone, Vector2(0.2f, 1.0f));
    EXPECT_EQ(game.DefaultScheme().name, "Default");

    // Disposing empties the asset, so a name that was found before now gives null.
    game.Dispose();
    EXPECT_TRUE(game.asset().empty());
    EXPECT_EQ(game.FindAction("Stick"), nullptr);
}

} // namespace
