// quillory-model-sheet RECIPE.json... --out FILE.png [--cell PIXELS] [--columns N]
// Builds each model recipe, draws it lit on the CPU and lays the pictures out as one labelled sheet.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/ModelBuilder.h"
#include "Engine/Rendering/ModelRecipeJson.h"
#include "SheetLabels.h"
#include "SoftwareRaster.h"

namespace {

// Samples per pixel along each side: a 320 pixel cell is drawn at 960 by 960, and nine samples are
// averaged into each pixel.
constexpr int Supersampling = 3;

struct Options {
    std::vector<std::string> recipes;
    std::string out;
    int cell = 320;
    int columns = 3;
};

std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A flag given as the last argument has no value, so it falls through to the next branch
        // and is refused like an unknown one.
        if ((arg == "--out" || arg == "--cell" || arg == "--columns") && i + 1 < argc) {
            // The next argument is taken as the value whatever it looks like. Text that is no
            // number reads as 0 and is then clamped, to 32 pixels or to 1 column.
            std::string value = argv[++i];
            if (arg == "--out")
                options.out = value;
            else if (arg == "--cell")
                options.cell = std::clamp(std::atoi(value.c_str()), 32, 2048);
            else
                options.columns = std::clamp(std::atoi(value.c_str()), 1, 64);
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            options.recipes.push_back(arg);
        }
    }
    if (options.recipes.empty() || options.out.empty())
        return std::nullopt;
    return options;
}

// Without a slash the search gives npos, and adding 1 wraps it to 0, so the whole path is kept.
// The cut is at the first dot: "models/cake.v2.json" becomes "cake".
std::string BaseName(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    return name.substr(0, name.find('.'));
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: quillory-model-sheet RECIPE.json... --out FILE.png [--cell PIXELS] [--columns N]\n");
        return 2;
    }
    int count = static_cast<int>(options->recipes.size());
    // Fewer recipes than columns narrow the sheet, so no empty columns are left at the right.
    int columns = std::min(options->columns, count);
    // Rounds up: 7 recipes in 3 columns give (7 + 2) / 3 = 3 rows.
    int rows = (count + columns - 1) / columns;
    Image sheet(columns * options->cell, rows * options->cell, {255, 244, 224, 255});
    SheetLabels labels;
    for (int n = 0; n < count; ++n) {
        const std::string& path = options->recipes[static_cast<std::size_t>(n)];
        std::ifstream file(path, std::ios::binary);
        // The first recipe that cannot be read or built ends the run before the sheet is saved, so
        // no partly filled picture is written.
        if (!file) {
            std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
            return 1;
        }
        std::stringstream text;
        text << file.rdbuf();
        MeshData mesh;
        try {
            mesh = BuildModel(ParseModelRecipe(text.str(), path));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        // A new raster for each model, since the depths of the last one would hide parts of this
        // one.
        SoftwareRaster raster(options->cell * Supersampling, options->cell * Supersampling);
        raster.Draw(mesh);
        Image picture = raster.Resolve(Supersampling);
        std::string label = fmt::format("{}  {}", BaseName(path), mesh.TriangleCount());
        // Written after the shrinking, so the caption is sized for the finished cell and not for
        // the enlarged drawing.
        labels.Draw(picture, label);
        // With 3 columns of 320 pixels, picture 4 lands in column 1, row 1, at (320, 320).
        int left = (n % columns) * options->cell;
        int top = (n / columns) * options->cell;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                sheet.SetPixel(left + x, top + y, picture.Pixel(x, y));
        std::printf("%s: %zu triangles, %zu vertices\n", path.c_str(), mesh.TriangleCount(), mesh.VertexCount());
    }
    if (!SaveImagePng(sheet, options->out)) {
        std::fprintf(stderr, "%s: cannot be written\n", options->out.c_str());
        return 1;
    }
    return 0;
}
