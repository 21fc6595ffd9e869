/*
 * Turns the command line into options and the options into the JSON of remote values laid over the
 * game's configuration. Parsing stops at the first bad argument and returns only its error. Values
 * are checked here while they are still text, and RemoteOverrides depends on that: it looks up the
 * category and parses the JSON again without checking the results.
 */
#include "playtest/PlaytestOptions.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "App/ParseNumber.h"
#include "Data/OrdersCategory.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Content/Json.h"
#include "Engine/Core/Fields.h"

namespace {

// The result carries default options and help false, so whatever was read before the error is
// dropped.
ParsedPlaytestOptions Fail(std::string error) {
    return {.error = std::move(error)};
}

std::optional<PlayerKind> ParsePlayer(std::string_view text) {
    if (text == "careful")
        return PlayerKind::Careful;
    if (text == "clumsy")
        return PlayerKind::Clumsy;
    if (text == "random")
        return PlayerKind::Random;
    return std::nullopt;
}

// Decides whether an argument brings a value with it. An option that reads its value below must be
// listed here too, or its branch would dereference an empty optional.
bool TakesValue(std::string_view option) {
    for (std::string_view known :
         {"--data-dir", "--seed", "--visits", "--kind", "--player", "--set", "--seconds", "--shots", "--report"})
        if (option == known)
            return true;
    return false;
}

/// A folder or file option's value; an empty one is refused.
std::optional<std::string> PathError(std::string_view option, std::string_view value) {
    if (value.empty())
        return fmt::format("option {} needs a path", option);
    return std::nullopt;
}

} // namespace

ParsedPlaytestOptions ParsePlaytestOptions(std::span<const std::string_view> args) {
    ParsedPlaytestOptions parsed;
    PlaytestOptions& options = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> value;
        // Splits at the first equals sign only, so --set=KEY=1 becomes the option --set with the
        // value KEY=1.
        if (auto equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        // This runs before the option's name is looked up, so an unknown option written with
        // =value is refused for its value and not for its name.
        if (!TakesValue(arg) && value)
            return Fail(fmt::format("option {} takes no value", arg));
        if (TakesValue(arg) && !value) {
            if (i + 1 == args.size())
                return Fail(fmt::format("option {} needs a value", arg));
            // The next argument is taken whatever it looks like: in --seed --visits, the text
            // --visits becomes the seed and is refused as a bad number. Advancing i keeps it from
            // being read again as an option.
            value = args[++i];
        }

        if (arg == "--help") {
            // Reading goes on after --help, so a bad argument later on still ends in an error and
            // not in the usage text alone.
            parsed.help = true;
        } else if (arg == "--data-dir" || arg == "--shots" || arg == "--report") {
            if (auto error = PathError(arg, *value))
                return Fail(*error);
            std::filesystem::path path(*value);
            (arg == "--data-dir" ? options.dataDir : arg == "--shots" ? options.shotsDir : options.reportFile) = path;
        } else if (arg == "--seed") {
            auto seed = ParseNumber<std::uint64_t>(*value);
            if (!seed)
                return Fail(fmt::format("bad seed '{}': expected a whole number from 0 to {}", *value,
                                        std::numeric_limits<std::uint64_t>::max()));
            options.seed = seed;
        } else if (arg == "--visits") {
            auto visits = ParseNumber<int>(*value);
            if (!visits || *visits < 0)
                return Fail(fmt::format("bad number of visits '{}': expected a whole number, 0 or more", *value));
            options.visits = *visits;
        } else if (arg == "--kind") {
            if (value->empty())
                return Fail("option --kind needs an orders category name, or list");
            // The name list is let through here and handled once the game runs. Any other name
            // must belong to the enum, which lets RemoteOverrides dereference its lookup and put
            // the name into JSON text unescaped.
            if (*value != "list" && !EnumNames::ValueOf(typeid(OrdersCategory), *value))
                return Fail(fmt::format("unknown orders category '{}': see --kind list", *value));
            options.kind = std::string(*value);
        } else if (arg == "--player") {
            auto player = ParsePlayer(*value);
            if (!player)
                return Fail(fmt::format("unknown player '{}': expected careful, clumsy or random", *value));
            options.player = *player;
        } else if (arg == "--set") {
            auto equals = value->find('=');
            // An equals sign at the start would leave the key empty. Later ones belong to the
            // value, so KEY="a=b" gives the key KEY and the JSON "a=b".
            if (equals == 0 || equals == std::string_view::npos)
                return Fail(fmt::format("bad remote value '{}': expected KEY=JSON", *value));
            std::string_view json = value->substr(equals + 1);
            // The parsed document is only a check; the text itself is stored and parsed again when
            // the overrides are built.
            if (!JsonDocument::Parse(json))
                return Fail(fmt::format("bad remote value '{}': the value is not JSON", *value));
            options.sets.emplace_back(value->substr(0, equals), json);
        } else if (arg == "--seconds") {
            auto seconds = ParseNumber<double>(*value);
            // The finite check is needed besides the range check, as NaN is not less than 0 and
            // would pass it.
            if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0)
                return Fail(fmt::format("bad number of seconds '{}': expected a number, 0 or more", *value));
            options.seconds = *seconds;
        } else {
            return Fail(fmt::format("unknown option '{}'", arg));
        }
    }
    return parsed;
}

// The defaults named in this text repeat the initial values in PlaytestOptions (3 visits, careful,
// 60 seconds), so the two must change together.
std::string PlaytestUsage() {
    return "usage: quillory-playtest [--data-dir DIR] [--seed N] [--visits N] [--kind NAME]\n"
           "                         [--player careful|clumsy|random] [--set KEY=JSON]... [--seconds N]\n"
           "                         [--shots DIR] [--report FILE]\n"
           "  --data-dir DIR   the player's folder (default: a new temporary one)\n"
           "  --seed N         seed the game's random generator\n"
           "  --visits N       quit once N customers' visits are finished (default 3; 0: once loaded)\n"
           "  --kind NAME      every visit is one order of that orders category; 'list' prints them\n"
           "  --player WHO     careful (default), clumsy or random\n"
           "  --set KEY=JSON   one more remote value, laid over the folder's remote configuration\n"
           "  --seconds N      game seconds of random play before the careful player takes over and\n"
           "                   finishes one visit (default 60)\n"
           "  --shots DIR      draw offscreen and save a 540 x 960 picture at each screen and level\n"
           "  --report FILE    write what happened as one JSON object\n"
           "  --help           print this text\n";
}

// Returns empty text, not an empty object, when there is nothing to override; the kind list counts
// as no kind. The members for a kind are written first and the --set values after them, in the
// order given.
std::string RemoteOverrides(const PlaytestOptions& options) {
    const bool kind = options.kind && *options.kind != "list";
    if (options.sets.empty() && !kind)
        return {};
    JsonDocument document;
    document.Out().MakeObject();
    if (kind) {
        // One kind: plain kinds are the only category unlocked and no visit is VIP; a VIP-only kind is the only VIP
        // order and every visit is VIP.
        const auto category = OrdersCategory(*EnumNames::ValueOf(typeid(OrdersCategory), *options.kind));
        if (GameSettings::IsVipOnlyCategory(category)) {
            document.Out()
                .Member("_vipOrdersCategoriesSequence")
                .Assign(JsonDocument::Parse(fmt::format(R"(["{}"])", *options.kind))->Root());
            document.Out().Member("_vipLevelsOnLaunch").Assign(JsonDocument::Parse("1000000")->Root());
        } else {
            // Doubled braces stand for single ones in a format string, so a kind N becomes
            // [{"Category": "N", "Levels": 0}].
            document.Out()
                .Member("_ordersCategoriesUnlockSequence")
                .Assign(
                    JsonDocument::Parse(fmt::format(R"([{{"Category": "{}", "Levels": 0}}])", *options.kind))->Root());
            document.Out().Member("_vipLevelsOnLaunch").Assign(JsonDocument::Parse("-1000000")->Root());
        }
    }
    for (const auto& [key, json] : options.sets)
        document.Out().Member(key).Assign(JsonDocument::Parse(json)->Root());
    return document.Dump();
}
