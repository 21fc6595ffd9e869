/*
 * Turns one emoji, given as UTF-8, into a square straight-alpha picture. The constructor opens the
 * face and reads its ligature tables once; Has and Render then map text to glyphs through
 * Handles::Glyphs, which merges sequences with those tables. Text counts as drawable when exactly
 * one glyph other than glyph 0 is left. Render loads that glyph from a fixed-size bitmap strike
 * and FitSquare resamples it to the requested size. Drawing uses the face's single glyph slot, so
 * Render holds a mutex.
 */
#include "Engine/Rendering/EmojiFont.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "Engine/Rendering/FontFiles.h"
#include "Engine/Rendering/Utf8.h"

namespace {

constexpr const char* InstalledFile = "NotoColorEmoji.ttf";
constexpr char32_t VariationSelector = 0xFE0F;
constexpr int MaxPixelSize = 1024;

struct Ligature {
    std::vector<std::uint16_t> rest; ///< the glyphs after the first
    std::uint16_t glyph = 0;
};

// One ligature subtable: for each glyph that can start a ligature, the ligatures in the font's order of preference.
struct LigatureTable {
    std::vector<std::pair<std::uint16_t, std::vector<Ligature>>> byFirst; // sorted by first glyph

    // Binary search, which relies on byFirst being sorted by first glyph; nullptr when no ligature
    // starts with this glyph.
    const std::vector<Ligature>* Find(std::uint16_t first) const {
        auto it = std::lower_bound(byFirst.begin(), byFirst.end(), first,
                                   [](const auto& e, std::uint16_t g) { return e.first < g; });
        return it != byFirst.end() && it->first == first ? &it->second : nullptr;
    }
};

// Bounds-checked big-endian reads of a font table.
class TableReader {
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit TableReader(const std::vector<std::uint8_t>& bytes) : _bytes(bytes) {}

    // Subtracts rather than adding at and count, so a huge offset cannot wrap around and pass.
    bool Has(std::size_t at, std::size_t count) const { return at <= _bytes.size() && count <= _bytes.size() - at; }
    // A read past the end gives 0, so a count or format lying outside the table reads as nothing
    // to do.
    std::uint16_t U16(std::size_t at) const {
        return Has(at, 2) ? static_cast<std::uint16_t>(_bytes[at] << 8 | _bytes[at + 1]) : 0;
    }
    std::uint32_t U32(std::size_t at) const { return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2); }

private:
    const std::vector<std::uint8_t>& _bytes;
};

// Lists the glyphs a coverage table names, placed by coverage index, because ReadLigatures pairs
// slot s with ligature set s. An unknown format gives an empty list.
std::vector<std::uint16_t> CoverageGlyphs(const TableReader& r, std::size_t at) {
    std::vector<std::uint16_t> glyphs;
    std::uint16_t format = r.U16(at);
    std::uint16_t count = r.U16(at + 2);
    if (format == 1) {
        for (std::size_t i = 0; i < count && r.Has(at + 4 + 2 * i, 2); ++i)
            glyphs.push_back(r.U16(at + 4 + 2 * i));
    } else if (format == 2) {
        for (std::size_t i = 0; i < count && r.Has(at + 4 + 6 * i, 6); ++i) {
            std::size_t range = at + 4 + 6 * i;
            std::uint16_t first = r.U16(range);
            std::uint16_t last = r.U16(range + 2);
            std::uint16_t index = r.U16(range + 4);
            // The counter is wider than 16 bits so that a range ending at 65535 still finishes. A
            // range from 10 to 12 with index 5 fills slots 5, 6 and 7.
            for (std::uint32_t g = first; g <= last; ++g) {
                std::size_t slot = index + (g - first);
                if (glyphs.size() <= slot)
                    glyphs.resize(slot + 1);
                glyphs[slot] = static_cast<std::uint16_t>(g);
            }
        }
    }
    return glyphs;
}

// Reads one ligature subtable at offset at. Set offsets count from the subtable and ligature
// offsets from their set. A format other than 1 gives an empty table, which Substitute passes
// over.
LigatureTable ReadLigatures(const TableReader& r, std::size_t at) {
    LigatureTable table;
    if (r.U16(at) != 1)
        return table;
    std::vector<std::uint16_t> coverage = CoverageGlyphs(r, at + r.U16(at + 2));
    std::uint16_t sets = r.U16(at + 4);
    for (std::size_t s = 0; s < sets && s < coverage.size(); ++s) {
        std::size_t set = at + r.U16(at + 6 + 2 * s);
        std::vector<Ligature> ligatures;
        std::uint16_t count = r.U16(set);
        for (std::size_t k = 0; k < count; ++k) {
            std::size_t lig = set + r.U16(set + 2 + 2 * k);
            Ligature ligature;
            ligature.glyph = r.U16(lig);
            std::uint16_t components = r.U16(lig + 2);
            // The component count includes the first glyph, which the coverage table already
            // gives, so reading starts at 1: a count of 3 yields two entries in rest, at lig + 4
            // and lig + 6.
            for (std::size_t c = 1; c < components && r.Has(lig + 2 + 2 * c, 2); ++c)
                ligature.rest.push_back(r.U16(lig + 2 + 2 * c));
            ligatures.push_back(std::move(ligature));
        }
        table.byFirst.emplace_back(coverage[s], std::move(ligatures));
    }
    // Find needs this order. Only the first glyphs are sorted; the ligatures within each set keep
    // the font's order of preference.
    std::sort(table.byFirst.begin(), table.byFirst.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return table;
}

// The ligature lookups of a glyph substitution table, in lookup order; sequences of emoji become single glyphs.
std::vector<LigatureTable> ReadSubstitutions(FT_Face face) {
    std::vector<LigatureTable> tables;
    FT_ULong length = 0;
    // With no buffer, this call only reports the table's length. A font without the table simply
    // gets no ligatures.
    if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, nullptr, &length) != 0 || length == 0)
        return tables;
    std::vector<std::uint8_t> bytes(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GSUB, 0, bytes.data(), &length) != 0)
        return tables;
    TableReader r(bytes);
    std::size_t list = r.U16(8);
    std::uint16_t lookups = r.U16(list);
    for (std::size_t i = 0; i < lookups; ++i) {
        std::size_t lookup = list + r.U16(list + 2 + 2 * i);
        std::uint16_t type = r.U16(lookup);
        std::uint16_t subtables = r.U16(lookup + 4);
        for (std::size_t s = 0; s < subtables; ++s) {
            std::size_t sub = lookup + r.U16(lookup + 6 + 2 * s);
            // Type 7 is an extension that wraps another lookup type and points to it with a 32-bit
            // offset from the wrapper itself. Type 4 is a ligature lookup; the other types are
            // ignored.
            if (type == 7 && r.U16(sub + 2) == 4)
                tables.push_back(ReadLigatures(r, sub + r.U32(sub + 4)));
            else if (type == 4)
                tables.push_back(ReadLigatures(r, sub));
        }
    }
    return tables;
}

// Runs each table over the whole sequence in turn, replacing glyphs in place. A later table
// therefore sees the ligatures made by earlier ones, while the same table moves on past a glyph it
// has just made.
void Substitute(const std::vector<LigatureTable>& tables, std::vector<std::uint16_t>& glyphs) {
    for (const LigatureTable& table : tables)
        for (std::size_t at = 0; at < glyphs.size(); ++at) {
            const std::vector<Ligature>* candidates = table.Find(glyphs[at]);
            if (!candidates)
                continue;
            // The first match wins, so the font's order decides between a long ligature and a
            // shorter one with the same start.
            for (const Ligature& ligature : *candidates) {
                if (at + 1 + ligature.rest.size() > glyphs.size())
                    continue;
                if (!std::equal(ligature.rest.begin(), ligature.rest.end(),
                                glyphs.begin() + static_cast<std::ptrdiff_t>(at) + 1))
                    continue;
                // Removes the matched glyphs after the first, then overwrites the first: if B and
                // C follow A in a ligature X, then A B C D becomes X D.
                glyphs.erase(glyphs.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                             glyphs.begin() + static_cast<std::ptrdiff_t>(at + 1 + ligature.rest.size()));
                glyphs[at] = ligature.glyph;
                break;
            }
        }
}

// Resamples premultiplied colour by averaging each target pixel's footprint, then divides the alpha back out.
Image FitSquare(const std::vector<glm::vec4>& premultiplied, int width, int height, int size) {
    Image image(size, size);
    // The longer side fills the square and the shorter one is centred: a 100 by 50 source at size
    // 50 has scale 0.5, is drawn 50 by 25 and gets offsetY 12.5.
    float scale = static_cast<float>(size) / static_cast<float>(std::max(width, height));
    float drawnWidth = static_cast<float>(width) * scale;
    float drawnHeight = static_cast<float>(height) * scale;
    float offsetX = 0.5f * (static_cast<float>(size) - drawnWidth);
    float offsetY = 0.5f * (static_cast<float>(size) - drawnHeight);
    auto source = [&](int x, int y) {
        return premultiplied[static_cast<std::size_t>(std::clamp(y, 0, height - 1) * width +
                                                      std::clamp(x, 0, width - 1))];
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The target pixel's edges carried back into source coordinates; they may lie outside
            // the source where the square has margins.
            float x0 = (static_cast<float>(x) - offsetX) / scale;
            float x1 = (static_cast<float>(x + 1) - offsetX) / scale;
            float y0 = (static_cast<float>(y) - offsetY) / scale;
            float y1 = (static_cast<float>(y + 1) - offsetY) / scale;
            glm::vec4 sum(0.0f);
            float weight = 0.0f;
            if (scale < 1.0f) {
                for (int sy = static_cast<int>(std::floor(y0)); sy < static_cast<int>(std::ceil(y1)); ++sy)
                    for (int sx = static_cast<int>(std::floor(x0)); sx < static_cast<int>(std::ceil(x1)); ++sx) {
                        // The area of source pixel (sx, sy) that lies within the footprint, so
                        // partly covered pixels count in part.
                        float w = std::max(0.0f, std::min(x1, sx + 1.0f) - std::max(x0, static_cast<float>(sx))) *
                                  std::max(0.0f, std::min(y1, sy + 1.0f) - std::max(y0, static_cast<float>(sy)));
                        bool inside = sx >= 0 && sy >= 0 && sx < width && sy < height;
                        // Pixels outside the source add weight but no colour, which fades the
                        // border. With the 100 by 50 source above, target row 12 covers source
                        // rows -1 and 0, so an opaque picture gets half alpha there.
                        sum += inside ? source(sx, sy) * w : glm::vec4(0.0f);
                        weight += w;
                    }
            } else {
                // Enlarging blends the four nearest pixels. Subtracting 0.5 moves from edge to
                // pixel-centre coordinates: at scale 2, target pixel 0 gives cx = -0.25, and
                // source clamps index -1 to 0. At scale 1, fx and fy are 0 and pixels are copied
                // unblended.
                float cx = 0.5f * (x0 + x1) - 0.5f;
                float cy = 0.5f * (y0 + y1) - 0.5f;
                int ix = static_cast<int>(std::floor(cx));
                int iy = static_cast<int>(std::floor(cy));
                float fx = cx - static_cast<float>(ix);
                float fy = cy - static_cast<float>(iy);
                bool inside = cx >= -0.5f && cy >= -0.5f && cx <= static_cast<float>(width) - 0.5f &&
                              cy <= static_cast<float>(height) - 0.5f;
                if (inside)
                    sum = glm::mix(glm::mix(source(ix, iy), source(ix + 1, iy), fx),
                                   glm::mix(source(ix, iy + 1), source(ix + 1, iy + 1), fx), fy);
                weight = 1.0f;
            }
            glm::vec4 c = weight > 0.0f ? sum / weight : glm::vec4(0.0f);
            // Averaging had to be done on premultiplied colour, so that clear pixels do not tint
            // the edges. A fully clear result becomes black with zero alpha instead of dividing by
            // zero.
            glm::vec3 straight = c.w > 0.0f ? glm::vec3(c) / c.w : glm::vec3(0.0f);
            image.SetPixel(x, y, glm::u8vec4(glm::clamp(glm::vec4(straight, c.w), 0.0f, 1.0f) * 255.0f + 0.5f));
        }
    return image;
}

} // namespace

// Owns the FreeType objects. Null members are skipped on destruction, so a constructor that throws
// halfway still releases what it had opened.
struct EmojiFont::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::vector<LigatureTable> ligatures;
    mutable std::mutex drawing; // a face draws one glyph at a time

    // The face belongs to the library, so it must go first.
    ~Handles() {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    // Maps the text to glyphs with variation selectors kept, then with them dropped, and returns
    // the shorter result. A font may spell a ligature with or without the selector, and a selector
    // matching no ligature would otherwise remain as an extra glyph.
    std::vector<std::uint16_t> Glyphs(std::string_view text) const {
        std::vector<std::uint16_t> best;
        for (bool dropSelectors : {false, true}) {
            std::vector<std::uint16_t> glyphs;
            for (char32_t code : DecodeUtf8(text))
                if (!(dropSelectors && code == VariationSelector))
                    glyphs.push_back(static_cast<std::uint16_t>(FT_Get_Char_Index(face, code)));
            Substitute(ligatures, glyphs);
            // On a tie the first attempt, with selectors kept, stays. An empty second attempt,
            // from text made only of selectors, does not replace it.
            if (best.empty() || (glyphs.size() < best.size() && !glyphs.empty()))
                best = glyphs;
        }
        return best;
    }
};

EmojiFont::EmojiFont(const std::string& path) : _handles(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&_handles->library) != 0)
        throw std::runtime_error("the font library cannot start");
    if (FT_New_Face(_handles->library, path.c_str(), 0, &_handles->face) != 0)
        throw std::runtime_error(fmt::format("{}: cannot be read as a font", path));
    // Render relies on there being at least one strike when it falls back to index 0.
    if (!FT_HAS_COLOR(_handles->face) || _handles->face->num_fixed_sizes <= 0)
        throw std::runtime_error(fmt::format("{}: has no colour bitmaps", path));
    _handles->ligatures = ReadSubstitutions(_handles->face);
}

// Defaulted here because unique_ptr needs the complete Handles to destroy it. A moved-from font
// has no handles and can only be assigned to or destroyed.
EmojiFont::~EmojiFont() = default;
EmojiFont::EmojiFont(EmojiFont&&) noexcept = default;
EmojiFont& EmojiFont::operator=(EmojiFont&&) noexcept = default;

// The static is initialised by the first call, even when threads race for it. If that throws, the
// next call tries again.
const EmojiFont& EmojiFont::Installed() {
    static const EmojiFont font = [] {
        std::optional<std::string> path = FindFontFile(InstalledFile);
        if (!path)
            throw std::runtime_error(fmt::format("the colour emoji font {} is not installed", InstalledFile));
        return EmojiFont(*path);
    }();
    return font;
}

bool EmojiFont::Has(std::string_view text) const {
    std::vector<std::uint16_t> glyphs = _handles->Glyphs(text);
    return glyphs.size() == 1 && glyphs[0] != 0;
}

Image EmojiFont::Render(std::string_view text, int pixelSize) const {
    std::vector<std::uint16_t> glyphs = _handles->Glyphs(text);
    if (glyphs.size() != 1 || glyphs[0] == 0)
        throw std::runtime_error(fmt::format("the emoji font has no picture for \"{}\"", text));
    // The result can be smaller than requested: 2000 gives a picture of 1024 by 1024.
    int size = std::clamp(pixelSize, 1, MaxPixelSize);
    // Held until the return, since loading another glyph would overwrite the bitmap read below.
    std::lock_guard lock(_handles->drawing);
    FT_Face face = _handles->face;
    // The smallest strike at least as big as the picture, or else the biggest one.
    auto heightOf = [&](int i) { return face->available_sizes[i].height; };
    int strike = -1;
    // With strikes of 32, 64 and 128, size 48 picks 64, while size 200 finds none and falls back
    // to 128.
    for (int i = 0; i < face->num_fixed_sizes; ++i)
        if (heightOf(i) >= size && (strike < 0 || heightOf(i) < heightOf(strike)))
            strike = i;
    if (strike < 0) {
        strike = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i)
            if (heightOf(i) > heightOf(strike))
                strike = i;
    }
    // Other pixel modes are refused because the loop below reads four bytes for each pixel.
    if (FT_Select_Size(face, strike) != 0 || FT_Load_Glyph(face, glyphs[0], FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        throw std::runtime_error(fmt::format("the emoji font cannot draw \"{}\"", text));
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    int width = static_cast<int>(bitmap.width);
    int height = static_cast<int>(bitmap.rows);
    std::vector<glm::vec4> premultiplied(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, which can differ from 4 * width.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < width; ++x) {
            const unsigned char* bgra = row + 4 * x;
            // Reorders blue, green, red, alpha into red, green, blue, alpha. FreeType's colour is
            // already premultiplied, as FitSquare expects.
            premultiplied[static_cast<std::size_t>(y * width + x)] =
                glm::vec4(bgra[2], bgra[1], bgra[0], bgra[3]) / 255.0f;
        }
    }
    return FitSquare(premultiplied, width, height, size);
}

Image RenderEmoji(std::string_view text, int pixelSize) {
    return EmojiFont::Installed().Render(text, pixelSize);
}
