#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Rendering/Image.h"

/// The colour emoji font, whose glyphs serve as small pictures for icons and reactions.
class EmojiFont {
public:
    /// Opens an emoji font file; throws std::runtime_error naming it when it cannot be read or has no colour strike.
    explicit EmojiFont(const std::string& path);
    ~EmojiFont();
    EmojiFont(EmojiFont&&) noexcept;
    EmojiFont& operator=(EmojiFont&&) noexcept;

    /// The installed colour emoji font, opened once and shared; throws std::runtime_error when it is not installed.
    static const EmojiFont& Installed();

    /// True when the text, one emoji as UTF-8 (flags, skin tones and joined sequences included), is one picture.
    bool Has(std::string_view text) const;
    /// The emoji scaled to fit a square of `pixelSize` and centred in it; throws std::runtime_error when the
    /// font has no picture for the text.
    Image Render(std::string_view text, int pixelSize) const;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
};

/// One emoji of the installed font drawn in a square of `pixelSize`; see EmojiFont::Render.
Image RenderEmoji(std::string_view text, int pixelSize);
