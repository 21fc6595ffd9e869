#pragma once

#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Scene/World.h"
#include "Engine/System/DataFolder.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <glm/vec2.hpp>

struct PlatformEvent;
class Window;

/// What the game needs from its command line.
struct GameOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<uint64_t> seed;
    /// Remote values laid over the folder's remote configuration in memory: a JSON object as text, or empty.
    std::string remoteOverrides;
};

/// One run of the game: the player's folder, its stored settings and log, and the world with its engine modules.
/// The window, when there is one, belongs to the caller.
class Game {
public:
    /// Opens the player's folder; throws DataFolderError naming it when it cannot be used. A folder that cannot be
    /// written is logged and played in without saving.
    explicit Game(const GameOptions& options);
    ~Game();

    World& GetWorld() { return *_world; }
    /// Draws into the window from now on; without one the game runs undrawn.
    void AttachWindow(Window& window);
    /// Draws into an offscreen picture of that many pixels, read back with the renderer's screenshot.
    void AttachOffscreen(glm::ivec2 size);
    /// Lifecycle events drive pause, focus and quitting; the rest go to the engine's input.
    void HandleEvents(std::span<const PlatformEvent> events);
    void RunFrame(double realSeconds);
    bool WantsToQuit() const { return _quitting || _world->IsQuitRequested(); }
    /// The quit notice, then every object is destroyed, then stored settings are written.
    void Quit();

private:
    void UseDevice(std::unique_ptr<GraphicsDevice> device);

    DataFolder _folder;
    std::unique_ptr<World> _world;
    bool _quitting = false;
};
