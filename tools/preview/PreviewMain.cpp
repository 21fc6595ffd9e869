#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/World.h"
#include "PreviewCatalog.h"
#include "PreviewSheet.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

constexpr const char* Usage =
    "usage: quillory-preview NAME... --out FILE.png [--cell PIXELS] [--columns N] [--content DIR]\n";

struct Options {
    std::vector<std::string> names;
    std::string out;
    std::string content;
    SheetLayout layout;
};

bool ParseNumber(const char* text, int low, int high, int& value) {
    std::string_view view(text);
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() && end == view.data() + view.size() && value >= low && value <= high;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    const char* content = std::getenv("QUILLORY_CONTENT");
    options.content = content && *content ? content : QUILLORY_SOURCE_CONTENT;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue)
            options.out = argv[++i];
        else if (arg == "--content" && hasValue)
            options.content = argv[++i];
        else if (arg == "--cell" && hasValue) {
            if (!ParseNumber(argv[++i], 32, 2048, options.layout.cell))
                return std::nullopt;
        } else if (arg == "--columns" && hasValue) {
            if (!ParseNumber(argv[++i], 1, 64, options.layout.columns))
                return std::nullopt;
        } else if (arg.starts_with("--"))
            return std::nullopt;
        else
            options.names.emplace_back(arg);
    }
    if (options.names.empty() || options.out.empty())
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        World world;
        PreviewCatalog catalog(options->content);
        std::vector<PreviewSubject> subjects;
        for (const std::string& name : options->names) {
            std::optional<PreviewSubject> subject = catalog.Find(name);
            if (!subject) {
                std::fprintf(stderr, "quillory-preview: unknown name '%s': give %s\n", name.c_str(),
                             catalog.Kinds().c_str());
                return 2;
            }
            subjects.push_back(std::move(*subject));
        }
        world.AddSystem(std::make_unique<RenderSystem>());
        RenderSystem& renderer = *world.GetSystem<RenderSystem>();
        auto device = GraphicsDevice::CreateOffscreen({options->layout.cell, options->layout.cell});
        if (!device) {
            std::fputs("quillory-preview: no GL ES 3.0 context can be made here\n", stderr);
            return 1;
        }
        renderer.SetDevice(std::move(device));
        Sheet sheet = DrawSheet(renderer, subjects, options->layout);
        for (const SheetEntry& entry : sheet.entries)
            std::printf("%s: %lld triangles, %d draw calls\n", entry.label.c_str(),
                        static_cast<long long>(entry.triangles), entry.drawCalls);
        if (!SaveImagePng(sheet.image, options->out)) {
            std::fprintf(stderr, "quillory-preview: cannot write '%s'\n", options->out.c_str());
            return 1;
        }
        std::printf("wrote %s (%d x %d)\n", options->out.c_str(), sheet.image.width, sheet.image.height);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillory-preview: %s\n", error.what());
        return 1;
    }
    return 0;
}
