#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The folder for the player's files: the one asked for, else $XDG_DATA_HOME/quillory, else
/// ~/.local/share/quillory; empty when none of these can be worked out.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& asked);

/// Creates the folder if needed and checks that the game can write in it. Returns the one-line reason it cannot
/// be used, naming it, or nothing when it is ready.
std::optional<std::string> PrepareDataFolder(const std::filesystem::path& folder);
