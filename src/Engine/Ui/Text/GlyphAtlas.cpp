/*
 * Packs glyph pictures into square pages, row by row, and remembers under each key where its
 * picture went. Add writes only to a page's pixels in memory and flags the page; UploadAll later
 * sends flagged pages to their textures, so many additions cost one upload per page. Only the last
 * page is ever filled.
 */
#include "Engine/Ui/Text/GlyphAtlas.h"

#include "Engine/Core/RunState.h"
#include "Engine/Rendering/Assets.h"

#include <unordered_map>
#include <vector>

namespace {

constexpr int PageSize = 2048;
constexpr int Gap = 2; ///< free pixels around each picture, so that filtering never reads a neighbour

struct Page {
    Image pixels{PageSize, PageSize};
    Ref<Texture> texture;
    int shelfX = Gap;
    int shelfY = Gap;
    int shelfHeight = 0;
    bool changed = false;
};

struct AtlasState {
    std::vector<Page> pages;
    std::unordered_map<std::string, AtlasGlyph> glyphs;
};

RunStatic<AtlasState> state;

Page& NewPage() {
    Page& page = state->pages.emplace_back();
    Texture& texture = Assets::Create<Texture>(Image(1, 1), "Glyph Atlas");
    texture.SetFilter(TextureFilter::Linear);
    page.texture = &texture;
    page.changed = true;
    return page;
}

} // namespace

const AtlasGlyph* GlyphAtlas::Find(const std::string& key) {
    auto found = state->glyphs.find(key);
    return found == state->glyphs.end() ? nullptr : &found->second;
}

const AtlasGlyph& GlyphAtlas::Add(const std::string& key, const Image& picture, float left, float top) {
    AtlasGlyph glyph;
    glyph.left = left;
    glyph.top = top;
    // A picture larger than a page can hold is cropped to 2044 pixels a side, which with a gap on
    // both sides exactly fills 2048.
    int width = std::min(picture.width, PageSize - 2 * Gap);
    int height = std::min(picture.height, PageSize - 2 * Gap);
    // A picture with nothing visible takes no room but is still stored below, so Find knows its
    // key next time.
    if (!picture.IsEmpty() && picture.HasVisiblePixels()) {
        if (state->pages.empty())
            NewPage();
        Page* page = &state->pages.back();
        // A full shelf is closed and the next begins below its tallest picture.
        if (page->shelfX + width + Gap > PageSize) {
            page->shelfX = Gap;
            page->shelfY += page->shelfHeight + Gap;
            page->shelfHeight = 0;
        }
        if (page->shelfY + height + Gap > PageSize)
            page = &NewPage();
        int x0 = page->shelfX, y0 = page->shelfY;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                page->pixels.SetPixel(x0 + x, y0 + y, picture.Pixel(x, y));
        page->shelfX += width + Gap;
        page->shelfHeight = std::max(page->shelfHeight, height);
        page->changed = true;
        glyph.texture = page->texture;
        glyph.width = width;
        glyph.height = height;
        float size = float(PageSize);
        // Rows count down from the top while v counts up, so the lower edge gives v: y0 = 2 and
        // height 30 give 1 - 32 / 2048 = 0.984375.
        glyph.uvs = {float(x0) / size, 1.0f - float(y0 + height) / size, float(width) / size, float(height) / size};
    }
    // An existing key keeps its first glyph, so callers should try Find before adding. References
    // to map entries stay valid as the map grows.
    return state->glyphs.emplace(key, glyph).first->second;
}

void GlyphAtlas::UploadAll() {
    for (Page& page : state->pages)
        if (page.changed) {
            page.changed = false;
            if (Texture* texture = page.texture.Get())
                texture->SetPixels(page.pixels);
        }
}
