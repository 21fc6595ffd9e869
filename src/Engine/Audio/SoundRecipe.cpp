/*
 * Turns the JSON text of a sound into a SoundRecipe, or throws a RecipeError with the source, the
 * place and the reason. ParseSoundRecipe parses the text, then walks the tree through one Reader,
 * which holds the source name and the typed lookups. The nested readers take a JSON object and its
 * place, a path such as layers[0].filter, and extend that path for their children so that an error
 * points at the field. Instruments must be read before tracks, because a track is checked against
 * them. The total length is checked last, once the tempo and all notes are known.
 */
#include "Engine/Audio/SoundRecipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {
constexpr float MaxSoundSeconds = 300.0f;
constexpr float MaxEnvelopeSeconds = 10.0f;
// Keys run from C-1 (0) to G9 (127); the error text in ParseNotes names the same limits.
constexpr int LowestKey = 0;
constexpr int HighestKey = 127;
constexpr float MaxNoteBeats = 64.0f;
// Place of the root object. Field compares against it and drops it, so an error there reads
// "tempo" and not "top level.tempo".
constexpr char TopLevel[] = "top level";

std::string Join(std::initializer_list<std::string_view> words) {
    std::string joined;
    for (std::string_view word : words) {
        if (!joined.empty())
            joined += ", ";
        joined += word;
    }
    return joined;
}

// Extends a place by a field name: "layers[0]" and "gain" give "layers[0].gain".
std::string Field(const std::string& place, std::string_view key) {
    return place.empty() || place == TopLevel ? std::string(key) : fmt::format("{}.{}", place, key);
}

std::string Item(const std::string& place, size_t index) {
    return fmt::format("{}[{}]", place, index);
}

/// Line and column (both from 1) of the byte at `offset`.
std::string LineAndColumn(std::string_view text, size_t offset) {
    // An error at the end of the text may point past the last byte; substr would throw for an
    // offset beyond the size.
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const size_t lineStart = before.rfind('\n');
    const size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fmt::format("line {}, column {}", line, column);
}

// Typed lookups with one style of error. They take the value as an object already checked by
// CheckFields or ExpectObject: find() on anything else gives end(), so a wrong type would pass for
// a missing field.
class Reader {
public:
    explicit Reader(std::string_view source) : _source(source) {}

    // Being noreturn, it lets callers use a value right after its check, and lets a function such
    // as ReadWave end with a failure and no return.
    [[noreturn]] void Fail(const std::string& place, std::string reason) const {
        throw RecipeError(_source, place, std::move(reason));
    }

    void ExpectObject(const Json& value, const std::string& place) const {
        if (!value.is_object())
            Fail(place, fmt::format("expected an object, found {}", value.type_name()));
    }

    // Refuses any field outside `known`, so a misspelt name is an error and does not quietly leave
    // the default in force. A new field must be added to the caller's list as well as read.
    void CheckFields(const Json& object, const std::string& place,
                     std::initializer_list<std::string_view> known) const {
        ExpectObject(object, place);
        for (const auto& [key, value] : object.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                Fail(Field(place, key), fmt::format("unknown field (known: {})", Join(known)));
    }

    // A missing field gives the fallback, which is not held against min and max. A field that is
    // present but null counts as a wrong type, not as missing.
    float Number(const Json& object, const std::string& place, std::string_view key, float fallback, float min,
                 float max) const {
        const auto found = object.find(key);
        if (found == object.end())
            return fallback;
        const std::string at = Field(place, key);
        if (!found->is_number())
            Fail(at, fmt::format("expected a number, found {}", found->type_name()));
        const double value = found->get<double>();
        if (!(value >= min && value <= max))
            Fail(at, fmt::format("{} is out of range {} .. {}", value, min, max));
        return static_cast<float>(value);
    }

    bool Bool(const Json& object, const std::string& place, std::string_view key, bool fallback) const {
        const auto found = object.find(key);
        if (found == object.end())
            return fallback;
        if (!found->is_boolean())
            Fail(Field(place, key), fmt::format("expected true or false, found {}", found->type_name()));
        return found->get<bool>();
    }

    // Unlike Number and Bool this has no fallback: the field must be there. Callers with an
    // optional text test for it first, as ReadWave does.
    std::string Text(const Json& object, const std::string& place, std::string_view key) const {
        const auto found = object.find(key);
        if (found == object.end())
            Fail(Field(place, key), "missing");
        if (!found->is_string())
            Fail(Field(place, key), fmt::format("expected text, found {}", found->type_name()));
        return found->get<std::string>();
    }

    // The pointer leads into `object` and lives as long as that does. A field set to null is still
    // found, so "filter": null goes on to fail as a non-object.
    const Json* Find(const Json& object, std::string_view key) const {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

private:
    std::string _source;
};

// A missing wave means sine; a name must match exactly, capitals included. A new wave belongs both
// in the table and in the error text below it.
SoundWave ReadWave(const Reader& reader, const Json& object, const std::string& place) {
    if (!object.contains("wave"))
        return SoundWave::Sine;
    const std::string wave = reader.Text(object, place, "wave");
    static constexpr std::pair<std::string_view, SoundWave> names[] = {
        {"sine", SoundWave::Sine}, {"square", SoundWave::Square},    {"triangle", SoundWave::Triangle},
        {"saw", SoundWave::Saw},   {"white", SoundWave::WhiteNoise}, {"pink", SoundWave::PinkNoise},
    };
    for (const auto& [name, value] : names)
        if (wave == name)
            return value;
    reader.Fail(Field(place, "wave"),
                fmt::format("unknown wave '{}' (known: sine, square, triangle, saw, white, pink)", wave));
}

SoundEnvelope ReadEnvelope(const Reader& reader, const Json& object, const std::string& place) {
    reader.CheckFields(object, place, {"attack", "decay", "sustain", "release"});
    // Each field left out keeps the value SoundEnvelope starts with, since that value is passed as
    // the fallback.
    SoundEnvelope envelope;
    envelope.attack = reader.Number(object, place, "attack", envelope.attack, 0.0f, MaxEnvelopeSeconds);
    envelope.decay = reader.Number(object, place, "decay", envelope.decay, 0.0f, MaxEnvelopeSeconds);
    envelope.sustain = reader.Number(object, place, "sustain", envelope.sustain, 0.0f, 1.0f);
    envelope.release = reader.Number(object, place, "release", envelope.release, 0.0f, MaxEnvelopeSeconds);
    return envelope;
}

SoundFilter ReadFilter(const Reader& reader, const Json& object, const std::string& place) {
    reader.CheckFields(object, place, {"type", "cutoff", "q"});
    SoundFilter filter;
    const std::string type = reader.Text(object, place, "type");
    if (type == "lowpass")
        filter.kind = SoundFilter::Kind::LowPass;
    else if (type == "highpass")
        filter.kind = SoundFilter::Kind::HighPass;
    else if (type == "bandpass")
        filter.kind = SoundFilter::Kind::BandPass;
    else
        reader.Fail(Field(place, "type"),
                    fmt::format("unknown filter '{}' (known: lowpass, highpass, bandpass)", type));
    // Number would fall back to the filter's starting cutoff without a word, so a missing one is
    // caught here first.
    if (!object.contains("cutoff"))
        reader.Fail(Field(place, "cutoff"), "missing");
    filter.cutoffHz = reader.Number(object, place, "cutoff", filter.cutoffHz, 20.0f, 20000.0f);
    filter.q = reader.Number(object, place, "q", filter.q, 0.1f, 20.0f);
    return filter;
}

/// Reads the fields a layer and an instrument share. A sweep may name the end frequency only where the start one
/// is known: in a layer.
SoundTimbre ReadTimbre(const Reader& reader, const Json& object, const std::string& place,
                       std::optional<float> frequencyHz) {
    // The fields of `object` are not checked here but by the caller, since a layer allows more of
    // them than an instrument.
    SoundTimbre timbre;
    timbre.wave = ReadWave(reader, object, place);
    if (const Json* envelope = reader.Find(object, "envelope"))
        timbre.envelope = ReadEnvelope(reader, *envelope, Field(place, "envelope"));
    if (const Json* filter = reader.Find(object, "filter"))
        timbre.filter = ReadFilter(reader, *filter, Field(place, "filter"));
    timbre.gainDb = reader.Number(object, place, "gain", 0.0f, -80.0f, 20.0f);
    if (const Json* sweep = reader.Find(object, "sweep")) {
        const std::string at = Field(place, "sweep");
        // Without a start frequency "to" has no meaning, so for an instrument it is refused here
        // as an unknown field.
        if (frequencyHz)
            reader.CheckFields(*sweep, at, {"to", "semitones", "time"});
        else
            reader.CheckFields(*sweep, at, {"semitones", "time"});
        // Equal answers mean both fields or neither, and exactly one is wanted. For an instrument
        // "to" is already refused, so what is left to catch is a missing "semitones".
        if (sweep->contains("to") == sweep->contains("semitones"))
            reader.Fail(at, frequencyHz ? "give either 'to' (Hz) or 'semitones'" : "missing 'semitones'");
        // The end frequency is stored as a distance in semitones from the start one: 440 Hz to 880
        // Hz is 12 * log2(2) = 12, and 440 Hz to 220 Hz is -12.
        if (sweep->contains("to"))
            timbre.sweepSemitones =
                12.0f * std::log2(reader.Number(*sweep, at, "to", 440.0f, 20.0f, 20000.0f) / *frequencyHz);
        else
            timbre.sweepSemitones = reader.Number(*sweep, at, "semitones", 0.0f, -96.0f, 96.0f);
        timbre.sweepSeconds = reader.Number(*sweep, at, "time", 0.0f, 0.0f, MaxSoundSeconds);
    }
    return timbre;
}

SoundLayer ReadLayer(const Reader& reader, const Json& object, const std::string& place) {
    reader.CheckFields(object, place,
                       {"wave", "envelope", "sweep", "filter", "gain", "frequency", "start", "duration", "pan"});
    SoundLayer layer;
    // Read before the timbre, which needs the start frequency to turn a sweep's "to" into
    // semitones.
    layer.frequencyHz = reader.Number(object, place, "frequency", layer.frequencyHz, 20.0f, 20000.0f);
    layer.timbre = ReadTimbre(reader, object, place, layer.frequencyHz);
    layer.start = reader.Number(object, place, "start", layer.start, 0.0f, MaxSoundSeconds);
    layer.duration = reader.Number(object, place, "duration", layer.duration, 0.0f, MaxSoundSeconds);
    layer.pan = reader.Number(object, place, "pan", layer.pan, -1.0f, 1.0f);
    return layer;
}

/// "C4" is 60, "A4" 69, "Bb3" 58, "F#5" 78; empty when the text is no key.
std::optional<int> ParseKey(std::string_view text) {
    // Semitones above C, since octave numbers change at C: that is why A and B, first in the
    // alphabet, hold the highest values.
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        return std::nullopt;
    int key = steps[text[0] - 'A'];
    // Sharps and flats add up, so "C##4" is 62. A flat is a small "b" and the note B a capital, so
    // "Bb3" reads without doubt.
    size_t at = 1;
    for (; at < text.size() && (text[at] == '#' || text[at] == 'b'); ++at)
        key += text[at] == '#' ? 1 : -1;
    int octave = 0;
    const std::string_view digits = text.substr(at);
    // from_chars takes a minus sign, which "C-1" needs, but no plus sign or leading space.
    // Comparing `end` refuses leftovers, as in "C4x".
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), octave);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    key += (octave + 1) * 12;
    // Checked after the sharps and flats are in: "Cb-1" comes to -1 and "G#9" to 128, and both are
    // refused.
    if (key < LowestKey || key > HighestKey)
        return std::nullopt;
    return key;
}

/// "1", "0.5" or "1/3"; empty when the text is no length.
std::optional<float> ParseBeats(std::string_view text) {
    const size_t slash = text.find('/');
    // The whole part must be a number. In "1/2/3" the text after the first slash is "2/3", which
    // stops at the second slash and so is refused.
    const auto number = [](std::string_view part) -> std::optional<float> {
        float value = 0.0f;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        return value;
    };
    if (slash == std::string_view::npos)
        return number(text);
    const std::optional<float> over = number(text.substr(0, slash));
    const std::optional<float> under = number(text.substr(slash + 1));
    // A zero divisor is refused here, but the sign and size of the result are not checked;
    // ParseNotes does that.
    if (!over || !under || *under == 0.0f)
        return std::nullopt;
    return *over / *under;
}

/// Notes are separated by spaces; "|" marks a bar and is skipped. A note is keys joined by "+" (or "r" for a
/// rest), then ":" and its length in beats, 1 when left out: "C4+E4+G4:2 r:1/2 G4:1/2".
std::vector<SoundNote> ParseNotes(const Reader& reader, std::string_view text, float startBeats,
                                  const std::string& place) {
    std::vector<SoundNote> notes;
    // The beat at which the next note starts. With a start of 4, "C4:2 r:1/2 G4:1" puts its notes
    // at 4, 6 and 6.5.
    float cursor = startBeats;
    size_t number = 0;
    for (size_t at = 0; at < text.size();) {
        // The bar sign is treated like a space, so "C4|D4" is two notes, and bars are not checked
        // against the lengths between them.
        const size_t begin = text.find_first_not_of(" \t\r\n|", at);
        if (begin == std::string_view::npos)
            break;
        // The last token has no separator after it; min turns the npos of that search into the end
        // of the text.
        const size_t end = std::min(text.find_first_of(" \t\r\n|", begin), text.size());
        const std::string_view token = text.substr(begin, end - begin);
        at = end;
        ++number;
        // Reader::Fail throws, so nothing after a call to this runs; the lines below rely on that
        // when they dereference `beats` and `key`. The number counts notes and rests from 1.
        const auto fail = [&](std::string_view why) {
            reader.Fail(place, fmt::format("note {} '{}': {}", number, token, why));
        };
        // Without a colon this is npos, and substr then takes the whole token as keys.
        const size_t colon = token.find(':');
        const std::string_view keys = token.substr(0, colon);
        SoundNote note;
        note.startBeats = cursor;
        if (colon != std::string_view::npos) {
            const std::optional<float> beats = ParseBeats(token.substr(colon + 1));
            if (!beats)
                fail("the length after ':' is not a number of beats");
            // Written as a negated range so that NaN, which from_chars can read from "nan", is
            // refused along with zero, negative and infinite lengths.
            if (!(*beats > 0.0f && *beats <= MaxNoteBeats))
                fail(fmt::format("a length is above 0 and at most {} beats", MaxNoteBeats));
            note.beats = *beats;
        }
        // A rest is kept as a note without keys: it still moves the cursor on, and a track of
        // nothing but rests is not "no notes".
        if (keys != "r") {
            // The "<=" lets an empty last key be seen: in "C4+" the second round starts at 3, the
            // size, and fails on an empty key. The same goes for ":2", which has no keys at all.
            // After the last key `from` is size + 1, which ends the loop.
            for (size_t from = 0; from <= keys.size();) {
                const size_t plus = std::min(keys.find('+', from), keys.size());
                const std::optional<int> key = ParseKey(keys.substr(from, plus - from));
                if (!key)
                    fail(fmt::format("'{}' is not a key from C-1 to G9 (a letter A-G, '#' or 'b', an octave) or 'r'",
                                     keys.substr(from, plus - from)));
                note.keys.push_back(*key);
                from = plus + 1;
            }
        }
        cursor += note.beats;
        notes.push_back(std::move(note));
    }
    // Reached with an empty text, or one made of spaces and bars alone.
    if (notes.empty())
        reader.Fail(place, "no notes");
    return notes;
}

// The recipe must already hold its instruments; the name is looked up there, and SoundEnd later
// relies on that match.
SoundTrack ReadTrack(const Reader& reader, const Json& object, const std::string& place, const SoundRecipe& recipe) {
    reader.CheckFields(object, place, {"instrument", "notes", "gain", "pan", "start"});
    SoundTrack track;
    track.instrument = reader.Text(object, place, "instrument");
    const bool known = std::any_of(recipe.instruments.begin(), recipe.instruments.end(),
                                   [&](const auto& entry) { return entry.first == track.instrument; });
    if (!known)
        reader.Fail(Field(place, "instrument"), fmt::format("no instrument '{}' in 'instruments'", track.instrument));
    track.gainDb = reader.Number(object, place, "gain", 0.0f, -80.0f, 20.0f);
    track.pan = reader.Number(object, place, "pan", 0.0f, -1.0f, 1.0f);
    // In beats, not seconds as in a layer: it becomes the cursor ParseNotes starts from.
    const float start = reader.Number(object, place, "start", 0.0f, 0.0f, 10000.0f);
    track.notes = ParseNotes(reader, reader.Text(object, place, "notes"), start, Field(place, "notes"));
    return track;
}

// Calls `read` with each item and its place, such as "tracks[2]", in file order. A missing list is
// the same as an empty one; whether the sound has anything to play is decided by ParseSoundRecipe.
template <typename Read>
void ReadList(const Reader& reader, const Json& object, std::string_view key, Read read) {
    const Json* list = reader.Find(object, key);
    if (!list)
        return;
    const std::string place(key);
    if (!list->is_array())
        reader.Fail(place, fmt::format("expected a list, found {}", list->type_name()));
    for (size_t i = 0; i < list->size(); ++i)
        read((*list)[i], Item(place, i));
}

/// Seconds from the start of the sound to the end of its last release.
float SoundEnd(const SoundRecipe& recipe) {
    float end = 0.0f;
    for (const SoundLayer& layer : recipe.layers)
        end = std::max(end, layer.start + layer.duration + layer.timbre.envelope.release);
    // Seconds in a beat. At tempo 120 it is 0.5, so a note at beat 4 lasting 2 beats with a
    // release of 0.3 s ends at 6 * 0.5 + 0.3 = 3.3 s.
    const float beat = 60.0f / recipe.tempo;
    for (const SoundTrack& track : recipe.tracks) {
        // Used below without a test against end(), because ReadTrack refuses a track whose
        // instrument is not in the list.
        const auto instrument = std::find_if(recipe.instruments.begin(), recipe.instruments.end(),
                                             [&](const auto& entry) { return entry.first == track.instrument; });
        // Rests are counted too, so a rest at the end of a track lengthens the sound.
        for (const SoundNote& note : track.notes)
            end = std::max(end, (note.startBeats + note.beats) * beat + instrument->second.envelope.release);
    }
    return end;
}
} // namespace

SoundRecipe ParseSoundRecipe(std::string_view text, std::string_view source) {
    const Reader reader(source);
    Json root;
    try {
        // No callback, exceptions on, and comments in the JSON are skipped.
        root = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        const std::string message = error.what();
        // The library's message begins with its own error id and position. Its text after the
        // first ": " past "column" is kept, as the place is given separately; if either is not
        // found, the whole message is used.
        const size_t colon = message.find(": ", message.find("column"));
        // `byte` counts from 1, and 0 stands for no position, so the test keeps the subtraction
        // from wrapping around.
        const size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        reader.Fail(LineAndColumn(text, offset), colon == std::string::npos ? message : message.substr(colon + 2));
    }

    reader.CheckFields(root, TopLevel,
                       {"stereo", "length", "loop", "peak", "seed", "tempo", "instruments", "layers", "tracks"});
    SoundRecipe recipe;
    recipe.stereo = reader.Bool(root, TopLevel, "stereo", recipe.stereo);
    recipe.length = reader.Number(root, TopLevel, "length", recipe.length, 0.0f, MaxSoundSeconds);
    recipe.loop = reader.Bool(root, TopLevel, "loop", recipe.loop);
    recipe.peakDb = reader.Number(root, TopLevel, "peak", recipe.peakDb, -60.0f, 0.0f);
    // Not read through Number, whose float cannot hold every 32-bit value: 16777217 would become
    // 16777216. Negative numbers and fractions are refused.
    if (const Json* seed = reader.Find(root, "seed")) {
        if (!seed->is_number_unsigned() || seed->get<uint64_t>() > UINT32_MAX)
            reader.Fail("seed",
                        fmt::format("expected a whole number from 0 to {}, found {}", UINT32_MAX, seed->dump()));
        recipe.seed = seed->get<uint32_t>();
    }
    // The lower bound also keeps the division by tempo in SoundEnd away from zero.
    recipe.tempo = reader.Number(root, TopLevel, "tempo", recipe.tempo, 20.0f, 400.0f);
    if (const Json* instruments = reader.Find(root, "instruments")) {
        reader.ExpectObject(*instruments, "instruments");
        // The ordered JSON type keeps the instruments in the order of the file.
        for (const auto& [name, timbre] : instruments->items()) {
            const std::string place = Field("instruments", name);
            reader.CheckFields(timbre, place, {"wave", "envelope", "sweep", "filter", "gain"});
            // An instrument has no frequency of its own, so the empty optional makes its sweep
            // accept semitones alone.
            recipe.instruments.emplace_back(name, ReadTimbre(reader, timbre, place, std::nullopt));
        }
    }
    ReadList(reader, root, "layers", [&](const Json& layer, const std::string& place) {
        recipe.layers.push_back(ReadLayer(reader, layer, place));
    });
    ReadList(reader, root, "tracks", [&](const Json& track, const std::string& place) {
        recipe.tracks.push_back(ReadTrack(reader, track, place, recipe));
    });
    if (recipe.layers.empty() && recipe.tracks.empty())
        reader.Fail(TopLevel, "no layers and no tracks: the sound has nothing to play");
    // A length given in the file has already been held to the limit, so this concerns a length of
    // 0, where the content decides. At tempo 20 a beat takes 3 s, so two notes of 64 beats run 384
    // s and are refused.
    if (recipe.length == 0.0f && SoundEnd(recipe) > MaxSoundSeconds)
        reader.Fail("length", fmt::format("the sound runs {:.1f} s; a sound lasts at most {} s", SoundEnd(recipe),
                                          MaxSoundSeconds));
    return recipe;
}
