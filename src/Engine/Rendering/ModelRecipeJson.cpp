/*
 * Turns the JSON text of a model recipe into a ModelRecipe and stops at the first mistake with a
 * RecipeError naming the place, such as shapes[2].cone.top. ParseModelRecipe parses the text, then
 * Reader walks the tree from Recipe through Shape to Form, Modifier and the small value readers,
 * passing a growing place text down. Optional fields that are absent keep the defaults of the
 * recipe structs. Checks that compare fields run after the loop over an object, because JSON may
 * list them in whatever order. Scatter names are checked last, since a shape may refer to a later
 * one.
 */
#include "Engine/Rendering/ModelRecipeJson.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

// Serves both as the test for a shape's kind and as the list shown in messages. Form tests for the
// first seven and reads what is left as a tube, so a new kind needs its own branch there.
const std::initializer_list<std::string_view> ShapeKinds = {"box",   "ellipsoid", "capsule", "cone",
                                                            "torus", "lathe",     "extrude", "tube"};
const std::initializer_list<std::string_view> ShapeFields = {"name",     "at",     "rotate",  "scale",  "color",
                                                             "gradient", "taper",  "twist",   "wave",   "bend",
                                                             "mirror",   "repeat", "scatter", "detail", "occludes"};

// Bounds that keep a slip of the keyboard from building a mesh that takes minutes.
constexpr int MaxCopies = 1000;
constexpr int MaxWaves = 64;
constexpr int MaxTriangles = 200000;

std::string Join(std::initializer_list<std::string_view> words) {
    std::string text;
    for (std::string_view word : words) {
        if (!text.empty())
            text += ", ";
        text += word;
    }
    return text;
}

bool Contains(std::initializer_list<std::string_view> words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Words a JSON value for the end of an error message. Objects and lists are named by type alone,
// which keeps long ones out of the message; for parsed text the default branch is reached by
// numbers.
std::string Describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::string:
        return fmt::format("the text \"{}\"", value.get_ref<const std::string&>());
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::null:
        return "null";
    default:
        return fmt::format("the number {}", value.dump());
    }
}

// The value readers take a JSON value and its place, and either return a checked result or throw,
// so callers have no result to test. The source name is the one piece of state.
class Reader {
public:
    explicit Reader(std::string_view source) : _source(source) {}

    [[noreturn]] void Fail(const std::string& place, const std::string& reason) const {
        throw RecipeError(_source, place, reason);
    }

    // The caller builds the reason before the test is looked at, even when it passes, so the
    // expressions in it must be valid in both cases.
    void Expect(bool ok, const std::string& place, const std::string& reason) const {
        if (!ok)
            Fail(place, reason);
    }

    // Refusing unknown keys lets callers treat the last key of their list as a plain else.
    // Returning the same reference lets the check stand in a range-for head: items() then refers
    // to the caller's JSON, which outlives the loop.
    const Json& Object(const Json& value, const std::string& place,
                       std::initializer_list<std::string_view> fields) const {
        Expect(value.is_object(), place, fmt::format("expected an object, got {}", Describe(value)));
        for (const auto& [key, item] : value.items())
            if (!Contains(fields, key))
                Fail(Join(place, key), fmt::format("unknown field '{}' (known: {})", key, ::Join(fields)));
        return value;
    }

    // An empty place stands for the root, so "shapes" stays bare, while "cone" under "shapes[0]"
    // becomes shapes[0].cone. Inside the class this name hides the free function, so lists of
    // words are joined through ::Join.
    static std::string Join(const std::string& place, std::string_view key) {
        return place.empty() ? std::string(key) : fmt::format("{}.{}", place, key);
    }

    static std::string Item(const std::string& place, std::size_t index) { return fmt::format("{}[{}]", place, index); }

    // Whole and fractional numbers both pass. The value is narrowed to float here, so Positive
    // tests the rounded value: 1e-60 becomes 0 and is refused.
    float Number(const Json& value, const std::string& place) const {
        Expect(value.is_number(), place, fmt::format("expected a number, got {}", Describe(value)));
        return value.get<float>();
    }

    float Positive(const Json& value, const std::string& place) const {
        float number = Number(value, place);
        Expect(number > 0.0f, place, fmt::format("must be above 0, got {}", value.dump()));
        return number;
    }

    float NotNegative(const Json& value, const std::string& place) const {
        float number = Number(value, place);
        Expect(number >= 0.0f, place, fmt::format("must be 0 or more, got {}", value.dump()));
        return number;
    }

    // A JSON number written with a fraction has another type, so 6.0 is refused like 6.5. The
    // range is tested before the cast to int, so 5000000000 fails the test instead of being cut
    // down.
    int Count(const Json& value, const std::string& place, int lowest, int highest) const {
        Expect(value.is_number_integer(), place, fmt::format("expected a whole number, got {}", Describe(value)));
        auto number = value.get<long long>();
        Expect(number >= lowest && number <= highest, place,
               fmt::format("must be from {} to {}, got {}", lowest, highest, number));
        return static_cast<int>(number);
    }

    bool Bool(const Json& value, const std::string& place) const {
        Expect(value.is_boolean(), place, fmt::format("expected true or false, got {}", Describe(value)));
        return value.get<bool>();
    }

    const std::string& Text(const Json& value, const std::string& place) const {
        Expect(value.is_string(), place, fmt::format("expected a text, got {}", Describe(value)));
        return value.get_ref<const std::string&>();
    }

    // With numberFills one number sets all components, so 2 reads as (2, 2, 2) when N is 3.
    // Otherwise the list must have exactly N entries, and a bad entry is reported by its index,
    // such as size[1].
    template <int N>
    glm::vec<N, float> Vector(const Json& value, const std::string& place, bool numberFills = false) const {
        glm::vec<N, float> v(0.0f);
        if (numberFills && value.is_number())
            return glm::vec<N, float>(Number(value, place));
        Expect(value.is_array() && value.size() == N, place,
               fmt::format("expected a list of {} numbers{}, got {}", N, numberFills ? " or one number" : "",
                           Describe(value)));
        for (int k = 0; k < N; ++k)
            v[k] = Number(value[static_cast<std::size_t>(k)], Item(place, static_cast<std::size_t>(k)));
        return v;
    }

    template <int N>
    glm::vec<N, float> PositiveVector(const Json& value, const std::string& place) const {
        glm::vec<N, float> v = Vector<N>(value, place, true);
        for (int k = 0; k < N; ++k)
            Expect(v[k] > 0.0f, place, fmt::format("every size must be above 0, got {}", value.dump()));
        return v;
    }

    template <int N>
    std::vector<glm::vec<N, float>> Points(const Json& value, const std::string& place, std::size_t least) const {
        Expect(value.is_array(), place, fmt::format("expected a list of points, got {}", Describe(value)));
        Expect(value.size() >= least, place, fmt::format("needs at least {} points, got {}", least, value.size()));
        std::vector<glm::vec<N, float>> points;
        for (std::size_t i = 0; i < value.size(); ++i)
            points.push_back(Vector<N>(value[i], Item(place, i)));
        return points;
    }

    ShapeAxis Axis(const Json& value, const std::string& place) const {
        const std::string& name = Text(value, place);
        if (name == "x")
            return ShapeAxis::X;
        if (name == "y")
            return ShapeAxis::Y;
        if (name == "z")
            return ShapeAxis::Z;
        Fail(place, fmt::format("expected an axis \"x\", \"y\" or \"z\", got \"{}\"", name));
    }

    // Accepts two notations. A list of three numbers leaves the alpha at 1. A text needs a leading
    // # and 3, 4, 6 or 8 hex digits, the alpha last. No colour space is converted: list numbers
    // are used as they are and hex pairs are divided by 255.
    glm::vec4 Color(const Json& value, const std::string& place) const {
        if (value.is_array()) {
            Expect(value.size() == 3 || value.size() == 4, place,
                   "expected \"#RRGGBB\" or a list of 3 or 4 numbers from 0 to 1");
            glm::vec4 c(1.0f);
            for (std::size_t k = 0; k < value.size(); ++k) {
                c[static_cast<int>(k)] = Number(value[k], Item(place, k));
                Expect(c[static_cast<int>(k)] >= 0.0f && c[static_cast<int>(k)] <= 1.0f, Item(place, k),
                       "must be from 0 to 1");
            }
            return c;
        }
        const std::string& text = Text(value, place);
        std::string digits = text.size() > 1 && text[0] == '#' ? text.substr(1) : std::string();
        // Short forms double each digit: "F80" becomes "FF8800", which reads as 255, 136 and 0, or
        // about (1, 0.533, 0).
        if (digits.size() == 3 || digits.size() == 4) {
            std::string wide;
            for (char d : digits)
                wide += std::string(2, d);
            digits = wide;
        }
        // The characters are checked first because stoi would stop quietly at a bad second digit,
        // accept a sign, or throw an exception of its own. The cast is needed since isxdigit is
        // undefined for most negative values.
        bool hex = (digits.size() == 6 || digits.size() == 8) && std::all_of(digits.begin(), digits.end(), [](char d) {
                       return std::isxdigit(static_cast<unsigned char>(d));
                   });
        Expect(hex, place, fmt::format("expected a colour such as \"#FF7A6B\", got \"{}\"", text));
        glm::vec4 c(1.0f);
        for (std::size_t k = 0; k * 2 < digits.size(); ++k)
            c[static_cast<int>(k)] = static_cast<float>(std::stoi(digits.substr(k * 2, 2), nullptr, 16)) / 255.0f;
        return c;
    }

    std::vector<glm::vec4> Colors(const Json& value, const std::string& place) const {
        Expect(value.is_array() && !value.empty(), place,
               fmt::format("expected a list of colours, got {}", Describe(value)));
        std::vector<glm::vec4> colors;
        for (std::size_t i = 0; i < value.size(); ++i)
            colors.push_back(Color(value[i], Item(place, i)));
        return colors;
    }

    // The kind must come from ShapeKinds, as Shape makes sure. The branches start from the
    // struct's defaults and overwrite what is present, so an empty object gives a standard box,
    // while a lathe, extrude or tube must bring its points.
    ShapeForm Form(std::string_view kind, const Json& value, const std::string& place) const {
        if (kind == "box") {
            BoxShape box;
            for (const auto& [key, item] : Object(value, place, {"size", "round"}).items()) {
                // An absent round keeps the negative default that asks for an automatic radius; a
                // file cannot write that value itself, as negatives are refused.
                if (key == "size")
                    box.size = PositiveVector<3>(item, Join(place, key));
                else
                    box.round = NotNegative(item, Join(place, key));
            }
            return box;
        }
        if (kind == "ellipsoid") {
            EllipsoidShape ellipsoid;
            for (const auto& [key, item] : Object(value, place, {"size"}).items())
                ellipsoid.size = PositiveVector<3>(item, Join(place, key));
            return ellipsoid;
        }
        if (kind == "capsule") {
            CapsuleShape capsule;
            for (const auto& [key, item] : Object(value, place, {"size"}).items())
                capsule.size = PositiveVector<3>(item, Join(place, key));
            return capsule;
        }
        if (kind == "cone") {
            ConeShape cone;
            for (const auto& [key, item] : Object(value, place, {"size", "top", "round"}).items()) {
                std::string at = Join(place, key);
                if (key == "size") {
                    cone.size = PositiveVector<3>(item, at);
                } else if (key == "top") {
                    cone.top = NotNegative(item, at);
                    Expect(cone.top <= 1.0f, at, "must be from 0 to 1, a fraction of the base radius");
                } else if (item.is_number()) {
                    cone.tipRound = cone.baseRound = NotNegative(item, at);
                } else {
                    // An object sets the ends separately, and one it leaves out keeps 0: {"tip":
                    // 0.05} rounds the tip and not the base, while a bare 0.05 rounds both.
                    for (const auto& [end, radius] : Object(item, at, {"tip", "base"}).items())
                        (end == "tip" ? cone.tipRound : cone.baseRound) = NotNegative(radius, Join(at, end));
                }
            }
            return cone;
        }
        if (kind == "torus") {
            TorusShape torus;
            for (const auto& [key, item] : Object(value, place, {"radius", "tube"}).items())
                (key == "radius" ? torus.radius : torus.tube) = Positive(item, Join(place, key));
            return torus;
        }
        if (kind == "lathe") {
            LatheShape lathe;
            Object(value, place, {"profile"});
            Expect(value.contains("profile"), place, "needs a \"profile\": a list of [distance from the axis, height]");
            std::string at = Join(place, "profile");
            lathe.profile = Points<2>(value["profile"], at, 2);
            for (std::size_t i = 0; i < lathe.profile.size(); ++i)
                Expect(lathe.profile[i].x >= 0.0f, Item(at, i), "a distance from the axis must be 0 or more");
            return lathe;
        }
        if (kind == "extrude") {
            ExtrudeShape extrude;
            // Checking the keys first means that a misspelt "outlin" is reported as an unknown
            // field and not as a missing outline.
            Object(value, place, {"outline", "depth", "bevel", "smooth", "round"});
            Expect(value.contains("outline"), place, "needs an \"outline\": a list of at least 3 [x, y] points");
            for (const auto& [key, item] : value.items()) {
                std::string at = Join(place, key);
                if (key == "outline")
                    extrude.outline = Points<2>(item, at, 3);
                else if (key == "depth")
                    extrude.depth = Positive(item, at);
                else if (key == "bevel")
                    extrude.bevel = NotNegative(item, at);
                else if (key == "smooth")
                    extrude.smooth = Bool(item, at);
                else
                    extrude.round = NotNegative(item, at);
            }
            return extrude;
        }
        TubeShape tube;
        Object(value, place, {"points", "radius", "section", "closed", "ends"});
        Expect(value.contains("points"), place, "needs \"points\": a list of at least 2 [x, y, z] points");
        for (const auto& [key, item] : value.items()) {
            std::string at = Join(place, key);
            if (key == "points") {
                tube.points = Points<3>(item, at, 2);
            } else if (key == "radius") {
                // The struct starts with one default radius, which has to go, or a list for three
                // points would end up with four entries.
                tube.radii.clear();
                if (item.is_array()) {
                    Expect(!item.empty(), at, "expected one radius or one for each point");
                    for (std::size_t i = 0; i < item.size(); ++i)
                        tube.radii.push_back(Positive(item[i], Item(at, i)));
                } else {
                    tube.radii.push_back(Positive(item, at));
                }
            } else if (key == "section") {
                tube.section = Points<2>(item, at, 3);
            } else if (key == "closed") {
                tube.closed = Bool(item, at);
            } else {
                const std::string& ends = Text(item, at);
                Expect(ends == "round" || ends == "flat", at,
                       fmt::format("expected \"round\" or \"flat\", got \"{}\"", ends));
                tube.roundEnds = ends == "round";
            }
        }
        // This and the next check wait for the end of the loop because "radius" or "closed" may
        // stand before "points" in the file. An absent radius passes with its one default entry.
        Expect(tube.radii.size() == 1 || tube.radii.size() == tube.points.size(), Join(place, "radius"),
               fmt::format("has {} radii for {} points; give one, or one for each point", tube.radii.size(),
                           tube.points.size()));
        Expect(!tube.closed || tube.points.size() >= 3, Join(place, "closed"), "a closed tube needs at least 3 points");
        return tube;
    }

    ShapeGradient Gradient(const Json& value, const std::string& place) const {
        ShapeGradient gradient;
        Object(value, place, {"along", "colors", "stops", "range"});
        Expect(value.contains("colors"), place, "needs \"colors\": a list of colours");
        for (const auto& [key, item] : value.items()) {
            std::string at = Join(place, key);
            if (key == "along")
                gradient.along = Axis(item, at);
            else if (key == "colors")
                gradient.colors = Colors(item, at);
            else if (key == "range")
                gradient.range = Vector<2>(item, at);
            else {
                Expect(item.is_array(), at,
                       fmt::format("expected a list of numbers from 0 to 1, got {}", Describe(item)));
                for (std::size_t i = 0; i < item.size(); ++i)
                    gradient.stops.push_back(Number(item[i], Item(at, i)));
            }
        }
        // An empty list counts as absent. Otherwise there must be one stop for each colour. The
        // sort test lets equal neighbours through, so 0, 0.5, 0.5, 1 is accepted.
        if (!gradient.stops.empty()) {
            std::string at = Join(place, "stops");
            Expect(gradient.stops.size() == gradient.colors.size(), at,
                   fmt::format("has {} stops for {} colours", gradient.stops.size(), gradient.colors.size()));
            Expect(std::is_sorted(gradient.stops.begin(), gradient.stops.end()), at, "stops must rise");
        }
        return gradient;
    }

    ShapeRepeat Repeat(const Json& value, const std::string& place) const {
        ShapeRepeat repeat;
        Object(value, place, {"count", "around", "step", "center"});
        Expect(value.contains("count"), place, "needs a \"count\"");
        // Decides how "step" is read before the loop meets it. {"count": 6} goes round the axis
        // with a step angle of 0, {"count": 5, "step": [1, 0, 0]} runs along a line, and with
        // "around" present a list for "step" is an error. The contains test must come before
        // value["step"], as indexing a const JSON object by an absent key is undefined.
        repeat.round = value.contains("around") || !value.contains("step") || value["step"].is_number();
        for (const auto& [key, item] : value.items()) {
            std::string at = Join(place, key);
            if (key == "count")
                repeat.count = Count(item, at, 1, MaxCopies);
            else if (key == "around")
                repeat.around = Axis(item, at);
            else if (key == "center")
                repeat.center = Vector<3>(item, at);
            else if (repeat.round)
                repeat.stepAngle = Number(item, at);
            else
                repeat.stepOffset = Vector<3>(item, at);
        }
        // Asks the JSON and not the struct, since a centre written as zero looks the same as the
        // default.
        Expect(repeat.round || !value.contains("center"), Join(place, "center"),
               "only a repeat round an axis has a centre");
        return repeat;
    }

    // Whether "on" names a shape is left to CheckNames, as that shape may not have been read yet.
    ShapeScatter Scatter(const Json& value, const std::string& place) const {
        ShapeScatter scatter;
        Object(value, place, {"on", "count", "seed", "facing", "within", "spacing", "scale", "colors"});
        Expect(value.contains("on"), place, "needs \"on\": the name of the shape to cover");
        for (const auto& [key, item] : value.items()) {
            std::string at = Join(place, key);
            if (key == "on") {
                scatter.on = Text(item, at);
            } else if (key == "count") {
                scatter.count = Count(item, at, 0, MaxCopies);
            } else if (key == "seed") {
                // The JSON parser stores whole numbers without a minus sign as unsigned, so -1 and
                // 2.0 are refused. The cast keeps the low 32 bits: 4294967297 gives the same seed
                // as 1.
                Expect(item.is_number_unsigned(), at,
                       fmt::format("expected a whole number 0 or more, got {}", Describe(item)));
                scatter.seed = static_cast<std::uint32_t>(item.get<std::uint64_t>());
            } else if (key == "facing") {
                scatter.facing = Vector<3>(item, at);
                Expect(glm::length(scatter.facing) > 0.0f, at, "must not be zero");
            } else if (key == "within") {
                scatter.within = NotNegative(item, at);
            } else if (key == "spacing") {
                scatter.spacing = NotNegative(item, at);
            } else if (key == "scale") {
                // One number sets both ends of the random range, so 0.5 gives copies of one fixed
                // scale.
                scatter.scale = Vector<2>(item, at, true);
                Expect(scatter.scale.x > 0.0f && scatter.scale.y > 0.0f, at, "must be above 0");
            } else {
                scatter.colors = Colors(item, at);
            }
        }
        return scatter;
    }

    // Takes the keys from ShapeFields that Shape does not handle itself. The last branch has no
    // test, so a field added to that list without a branch of its own would be read as a scatter.
    // A bare number is a short form for taper, twist and bend; a wave must be an object.
    void Modifier(ModelShape& shape, const std::string& key, const Json& item, const std::string& at) const {
        if (key == "taper") {
            ShapeTaper taper;
            if (item.is_number()) {
                // The short form sets the high end: 0.5 scales from 1 at the low end of y to 0.5
                // at the high end.
                taper.to = NotNegative(item, at);
            } else {
                for (const auto& [field, v] : Object(item, at, {"along", "from", "to"}).items()) {
                    if (field == "along")
                        taper.along = Axis(v, Join(at, field));
                    else
                        (field == "from" ? taper.from : taper.to) = NotNegative(v, Join(at, field));
                }
            }
            shape.taper = taper;
        } else if (key == "twist") {
            ShapeTwist twist;
            if (item.is_number()) {
                twist.angle = Number(item, at);
            } else {
                for (const auto& [field, v] : Object(item, at, {"along", "angle"}).items()) {
                    if (field == "along")
                        twist.along = Axis(v, Join(at, field));
                    else
                        twist.angle = Number(v, Join(at, field));
                }
            }
            shape.twist = twist;
        } else if (key == "wave") {
            ShapeWave wave;
            for (const auto& [field, v] : Object(item, at, {"along", "around", "count", "amount", "phase"}).items()) {
                std::string place = Join(at, field);
                if (field == "along")
                    wave.along = Axis(v, place);
                else if (field == "around")
                    wave.around = Axis(v, place);
                else if (field == "count")
                    wave.count = Count(v, place, 1, MaxWaves);
                else if (field == "amount")
                    wave.amount = Number(v, place);
                else
                    wave.phase = Number(v, place);
            }
            shape.wave = wave;
        } else if (key == "bend") {
            ShapeBend bend;
            if (item.is_number()) {
                bend.angle = Number(item, at);
            } else {
                for (const auto& [field, v] : Object(item, at, {"along", "toward", "angle"}).items()) {
                    if (field == "along")
                        bend.along = Axis(v, Join(at, field));
                    else if (field == "toward")
                        bend.toward = Axis(v, Join(at, field));
                    else
                        bend.angle = Number(v, Join(at, field));
                }
                // Tested with the defaults filled in: {"along": "x", "angle": 30} is refused,
                // because "toward" is also x unless given. The short form bends y toward x and
                // needs no check.
                Expect(bend.along != bend.toward, at, "\"along\" and \"toward\" must be different axes");
            }
            shape.bend = bend;
        } else if (key == "mirror") {
            // true stands for x, and false leaves the field as if it were absent; anything else
            // must be an axis letter.
            shape.mirror =
                item.is_boolean() ? (Bool(item, at) ? std::optional(ShapeAxis::X) : std::nullopt) : Axis(item, at);
        } else if (key == "repeat") {
            shape.repeat = Repeat(item, at);
        } else {
            shape.scatter = Scatter(item, at);
        }
    }

    // Goes over the fields twice: the first pass finds the kind and refuses unknown names, the
    // second reads the values. A misspelt field is therefore reported ahead of a bad value that
    // stands earlier in the file.
    ModelShape Shape(const Json& value, const std::string& place) const {
        Expect(value.is_object(), place, fmt::format("expected a shape object, got {}", Describe(value)));
        // The name goes into the places of errors, as in shapes[2] "roof".cone.top. One that is
        // not a text is left out here and refused when the second pass reads it.
        std::string named = place;
        if (value.contains("name") && value["name"].is_string())
            named = fmt::format("{} \"{}\"", place, value["name"].get_ref<const std::string&>());
        ModelShape shape;
        std::string kind;
        for (const auto& [key, item] : value.items()) {
            if (Contains(ShapeKinds, key)) {
                Expect(kind.empty(), Join(named, key),
                       fmt::format("a shape has one kind, and this one is already a {}", kind));
                kind = key;
            } else if (!Contains(ShapeFields, key)) {
                // Picks the list that fits the likely mistake. An object under an unknown key, in
                // a shape without a known kind, is taken for a misspelt kind: {"sphere": {}} lists
                // the kinds, but {"box": {}, "sphere": {}} lists the fields.
                bool looksLikeKind = item.is_object() &&
                                     std::none_of(value.items().begin(), value.items().end(),
                                                  [](const auto& entry) { return Contains(ShapeKinds, entry.key()); });
                Fail(Join(named, key), looksLikeKind
                                           ? fmt::format("unknown shape '{}' (known: {})", key, ::Join(ShapeKinds))
                                           : fmt::format("unknown field '{}' (known: {})", key, ::Join(ShapeFields)));
            }
        }
        Expect(!kind.empty(), named, fmt::format("needs a shape: one of {}", ::Join(ShapeKinds)));
        for (const auto& [key, item] : value.items()) {
            std::string at = Join(named, key);
            if (key == kind)
                shape.form = Form(kind, item, at);
            else if (key == "name")
                shape.name = Text(item, at);
            else if (key == "at")
                shape.position = Vector<3>(item, at);
            else if (key == "rotate")
                shape.rotation = Vector<3>(item, at);
            else if (key == "scale")
                shape.scale = Vector<3>(item, at, true);
            else if (key == "color")
                shape.color = Color(item, at);
            else if (key == "gradient")
                shape.gradient = Gradient(item, at);
            else if (key == "detail")
                shape.detail = Positive(item, at);
            else if (key == "occludes")
                shape.occludes = Bool(item, at);
            else
                Modifier(shape, key, item, at);
        }
        // Its faces are taken as the box's own, so nothing may bend the surface away from them.
        Expect(!shape.occludes || (std::holds_alternative<BoxShape>(shape.form) && !shape.taper && !shape.twist &&
                                   !shape.wave && !shape.bend),
               Join(named, "occludes"),
               "only a box that no taper, twist, wave or bend deforms can hide what is behind it");
        return shape;
    }

    ModelRecipe Recipe(const Json& root) const {
        ModelRecipe recipe;
        Object(root, "", {"shapes", "triangles", "detail"});
        Expect(root.contains("shapes"), "shapes", "a recipe needs a list of shapes");
        for (const auto& [key, item] : root.items()) {
            if (key == "triangles") {
                recipe.triangles = Count(item, key, 0, MaxTriangles);
            } else if (key == "detail") {
                recipe.detail = Positive(item, key);
            } else {
                Expect(item.is_array() && !item.empty(), key,
                       fmt::format("expected a list of shapes, got {}", Describe(item)));
                for (std::size_t i = 0; i < item.size(); ++i)
                    recipe.shapes.push_back(Shape(item[i], Item(key, i)));
            }
        }
        CheckNames(recipe);
        return recipe;
    }

    // Makes sure that following scatters from shape to shape ends at one that does not scatter,
    // which building the covered shape first depends on. Unnamed shapes are skipped; a name in use
    // must be unique so that a scatter has one target.
    void CheckNames(const ModelRecipe& recipe) const {
        std::unordered_map<std::string, std::size_t> byName;
        for (std::size_t i = 0; i < recipe.shapes.size(); ++i) {
            const std::string& name = recipe.shapes[i].name;
            if (name.empty())
                continue;
            auto [it, added] = byName.emplace(name, i);
            // When the name is taken, emplace leaves the map alone and returns the earlier entry,
            // whose index goes into the message.
            Expect(added, fmt::format("shapes[{}].name", i),
                   fmt::format("shapes[{}] is already named \"{}\"", it->second, name));
        }
        for (std::size_t i = 0; i < recipe.shapes.size(); ++i) {
            std::size_t at = i;
            std::string place = fmt::format("shapes[{}].scatter.on", i);
            for (std::size_t steps = 0; recipe.shapes[at].scatter; ++steps) {
                const std::string& on = recipe.shapes[at].scatter->on;
                auto target = byName.find(on);
                Expect(target != byName.end(), fmt::format("shapes[{}].scatter.on", at),
                       fmt::format("no shape is named \"{}\"", on));
                // Comparing indexes finds a chain that returns to its start. The step limit is for
                // a chain that runs into a loop without its start, such as a onto b, b onto c and
                // c onto b: from a the walk would never end. A chain without a loop takes fewer
                // steps than there are shapes, so the limit does not touch it.
                Expect(steps < recipe.shapes.size() && target->second != i, place,
                       fmt::format("scattering onto \"{}\" leads back to this shape", recipe.shapes[i].scatter->on));
                at = target->second;
            }
        }
    }

private:
    std::string _source;
};

std::string WhereInText(std::string_view text, std::size_t byte) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < std::min(byte, text.size()) && i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

} // namespace

ModelRecipe ParseModelRecipe(std::string_view text, std::string_view source) {
    Json root;
    try {
        // The last two arguments ask for exceptions and let a recipe hold C++ style comments,
        // which plain JSON refuses.
        root = Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::parse_error& error) {
        // The library puts its error code and position before the first colon and space; cutting
        // that off leaves the bare reason, as the place is passed separately. A message without
        // them is kept whole.
        std::string reason = error.what();
        if (auto colon = reason.find(": "); colon != std::string::npos)
            reason = reason.substr(colon + 2);
        throw RecipeError(std::string(source), WhereInText(text, error.byte), "broken JSON: " + reason);
    }
    return Reader(source).Recipe(root);
}
