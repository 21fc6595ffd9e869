#pragma once

#include "Engine/Content/ResourceCache.h"
#include "Engine/Rendering/Texture.h"

#include <memory>

/// Draws an SVG picture file of content (such as sprites/Coin.svg, named "sprites/Coin") into a texture, as the
/// resource cache does once for each name: at the size and with the sampling that the document's root element asks
/// for (see SvgTextureOptions), its slicing borders kept, and its clear pixels given their neighbours' colour so
/// that edges stay clean when filtered. A mistake is a ContentError naming the file and the reason.
std::unique_ptr<Texture> LoadPicture(const ResourceFile& file);

/// Draws a glyph of the colour emoji font into a texture, from a file of content such as sprites/Heart.emoji.json:
/// `{"emoji": "❤️", "size": 128}`, the size being the square's side in pixels (8 to 1024; 128 without it).
std::unique_ptr<Texture> LoadEmojiPicture(const ResourceFile& file);

/// Starts drawing every SVG picture of the content folder on a few worker threads, so that the loads that follow
/// find their picture drawn, or draw it at once when no worker has begun it. The textures are the same as
/// without it. The workers stop when the run's state is reset.
void PrefetchPictures();
