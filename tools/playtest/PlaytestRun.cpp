/*
 * Runs the game with an automatic player until enough visits are finished, the game wants to quit
 * or nothing advances for too long, then writes the report and gives the exit code. Each frame the
 * player queues gestures, the game receives one frame of them and runs, and Watch compares the
 * screen and the saved level with what it saw before. Analytics events arrive through Observe
 * while the game runs; they mark loading, count as progress and, through FinishedParts, name the
 * order parts finished. Play's loop reads the shared _progress to tell whether to go on, and the
 * hash gathers poses during play and the saved files at the end.
 */
#include "playtest/PlaytestRun.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "App/Game.h"
#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Content/Json.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/System/Log.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Item.h"
#include "Items/Modules/Data/WeightDataModule.h"
#include "Items/Tables/Table.h"
#include "Managers/GameManager.h"
#include "Managers/TablesManager.h"
#include "Managers/TargetBoxesManager.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "playtest/CarefulPlayer.h"
#include "playtest/ClumsyPlayer.h"
#include "playtest/RandomPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// mkdtemp creates the folder and writes its unique name over the X's in pattern, so the string
// returned is the real path.
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillory-playtest-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder for the player's files");
    return pattern;
}

// Adds up what the boxes still want; 0 when there is no game manager or no boxes manager yet, and
// empty references are passed over.
int UnitsLeft() {
    GameManager* game = GameManager::Instance();
    TargetBoxesManager* boxes = game ? game->TargetBoxes() : nullptr;
    int left = 0;
    if (boxes)
        for (const Ref<TargetBox>& box : boxes->Boxes())
            if (box)
                left += box->ItemsLeft();
    return left;
}

// Without a seed the player gets 0, so its own choices still start from the same state in every
// run. The random player's time is turned from game seconds into frames.
std::unique_ptr<Player> MakePlayer(const PlaytestOptions& options) {
    const std::uint64_t seed = options.seed.value_or(0);
    switch (options.player) {
    case PlayerKind::Clumsy:
        return std::make_unique<ClumsyPlayer>(seed);
    case PlayerKind::Random:
        return std::make_unique<RandomPlayer>(seed, int(options.seconds * PlaytestRun::FramesPerSecond));
    case PlayerKind::Careful:
        break;
    }
    return std::make_unique<CarefulPlayer>();
}

/// What the player saw when nothing advanced: the wanted goods, and the state of the scale, the blender or the
/// drawer of banknotes, whichever is in play.
void PrintStall() {
    // Items are looked up again through their references, and a good whose item is gone is left
    // out.
    for (const PlaytestGood& good : PlaytestView::WantedGoods())
        if (const Item* item = good.item.Get()) {
            const Vector3 at = item->GetTransform().Position();
            const Rigidbody* body = item->GetRigidbody();
            fmt::print("  wanted {} at ({:.2f}, {:.2f}, {:.2f}), on screen ({:.0f}, {:.0f}), layer {}{}{}\n",
                       item->Owner().Name(), at.x, at.y, at.z, good.point.x, good.point.y, item->Owner().Layer(),
                       good.touchable ? "" : ", covered", body && body->IsKinematic() ? ", kinematic" : "");
        }
    if (const std::optional<PlaytestScales> scales = PlaytestView::Scales()) {
        // Lists the weights of single goods, so the printed line shows what the remaining goods
        // could add towards the target range.
        const auto weights = [](const std::vector<PlaytestGood>& goods) {
            std::vector<std::string> each;
            for (const PlaytestGood& good : goods)
                if (const Item* item = good.item.Get())
                    each.push_back(fmt::format("{:.1f}", WeightDataModule::GetItemWeight(*item)));
            return fmt::format("{}", fmt::join(each, " "));
        };
        fmt::print("  scales: weight {:.2f} for {:.2f}..{:.2f}; on it [{}], wanted goods [{}]\n", scales->weight,
                   scales->target, scales->maxTarget, weights(scales->onScale), weights(PlaytestView::WantedGoods()));
    }
    if (const std::optional<PlaytestBlender> blender = PlaytestView::Blender())
        fmt::print("  blender: {}, fill {:.2f} at {:.2f} a second, motor at {:.2f}, button {}\n",
                   blender->done       ? "done"
                   : blender->blending ? "blending"
                                       : "collecting",
                   blender->fill, blender->fillPerSecond, blender->speed,
                   blender->button ? fmt::format("at ({:.0f}, {:.0f})", blender->button->x, blender->button->y)
                                   : std::string("not on screen"));
    GameManager* game = GameManager::Instance();
    Table* table = game && game->TableManager() ? game->TableManager()->GetTable() : nullptr;
    // Prints one line for each pairing of a box with an uncollected item on the table that it
    // accepts. An item accepted by two boxes appears twice, and a box without a list of ids is
    // skipped.
    if (TargetBoxesManager* boxes = game ? game->TargetBoxes() : nullptr; boxes && table)
        for (const Ref<TargetBox>& box : boxes->Boxes())
            if (box && box->CollectibleIds && !box->CollectibleIds->empty())
                for (const Ref<Item>& entry : table->Items())
                    if (const Item* item = entry.Get();
                        item && !item->IsCollected() && std::ranges::count(*box->CollectibleIds, item->Id()) > 0) {
                        const Vector3 at = item->GetTransform().Position();
                        const Vector3 boxAt = box->GetTransform().Position();
                        fmt::print("  {} at ({:.2f}, {:.2f}, {:.2f}) wants {} more; on the table {} at ({:.2f}, "
                                   "{:.2f}, {:.2f}){}\n",
                                   box->Owner().Name(), boxAt.x, boxAt.y, boxAt.z, box->ItemsLeft(),
                                   item->Owner().Name(), at.x, at.y, at.z,
                                   item->Owner().ActiveInHierarchy() ? "" : ", inactive");
                    }
    for (const PlaytestNote& note : PlaytestView::DrawerNotes())
        if (const Item* item = note.item.Get()) {
            const Vector3 at = item->GetTransform().Position();
            fmt::print("  note of {} at ({:.2f}, {:.2f}, {:.2f}), on screen ({:.0f}, {:.0f}){}\n", note.value, at.x,
                       at.y, at.z, note.point.x, note.point.y, note.touchable ? "" : ", covered");
        }
}

} // namespace

// Returns the name of the part this event shows to be finished, or empty text. A part ends either
// by its own completed event or, when its last stage was completed, by the start of the next part:
// level_started A, chunk_completed, level_started B returns A. A completed event clears the
// remembered part, so the next start does not report it a second time.
std::string FinishedParts::Read(std::string_view event, std::string_view line) {
    const auto firstArgument = [line] {
        // The line is parsed only for the events that need a name. A line that is not JSON, or
        // whose first argument is not text, gives an empty name, which counts as nothing finished.
        std::optional<JsonDocument> document = JsonDocument::Parse(line);
        if (!document)
            return std::string();
        JsonView name = document->Root()["args"][0];
        return name.IsString() ? name.AsString() : std::string();
    };
    std::string finished;
    if (event == "level_started" || event == "extra_level_started") {
        if (_stageDone)
            finished = _part;
        _part = firstArgument();
        _stageDone = false;
    } else if (event == "chunk_started" || event == "extra_chunk_started" || event == "chunk_failed" ||
               event == "extra_chunk_failed") {
        // A new or failed stage withdraws the mark, so a part with a stage still open is not
        // counted when another part starts.
        _stageDone = false;
    } else if (event == "chunk_completed" || event == "extra_chunk_completed") {
        _stageDone = !_part.empty();
    } else if (event == "level_completed" || event == "extra_level_completed") {
        // The name comes from the event itself, not from _part, so the part counts even when its
        // start was not seen.
        finished = firstArgument();
        _part.clear();
        _stageDone = false;
    } else if (event == "level_failed" || event == "extra_level_failed") {
        // A failed part is forgotten, so the next start cannot report it as finished.
        _part.clear();
        _stageDone = false;
    }
    return finished;
}

// The player is made from _options and not from the parameter, which has been moved from by then.
// This needs _options to be declared before _player in the class, as members are initialised in
// that order.
PlaytestRun::PlaytestRun(PlaytestOptions options) : _options(std::move(options)), _player(MakePlayer(_options)) {
    if (_options.dataDir) {
        _folder = *_options.dataDir;
    } else {
        // Only a folder made here is remembered in _temporaryFolder and deleted later; one given
        // with --data-dir stays.
        _temporaryFolder = MakeTemporaryFolder();
        _folder = *_temporaryFolder;
    }
}

PlaytestRun::~PlaytestRun() {
    // The game goes first, so that it is no longer there to use the folder when that is removed.
    _game.reset();
    if (_temporaryFolder) {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(*_temporaryFolder, ignored);
    }
}

// Returns 0 only when the wanted visits were finished, the play was not stuck, no error was logged
// and a requested report could be written; otherwise 1.
int PlaytestRun::Play() {
    // Added before the game is made, so errors logged while it is built are reported too. The sink
    // and the observer below both capture this, so each way out of the method removes them.
    LogSinkId sink = Log::AddSink([this](const LogEntry& entry) {
        if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception)
            _report.errors.push_back(entry.text);
    });
    // The clock starts before the game is built, so both the load time and the wall time include
    // that.
    Clock::time_point start = Clock::now();
    _game = std::make_unique<Game>(GameOptions{
        .dataDir = _folder,
        .seed = _options.seed,
        .remoteOverrides = RemoteOverrides(_options),
    });
    // Must be in place before the first frame: application_loaded reaches the run only through
    // here, and until it does the player does not look at the game.
    PublisherSdk::Current().Analytics().SetObserver(
        [this](std::string_view event, std::string_view line) { Observe(event, line); });
    // Listing ends here with its own exit code; nothing is played and no report is written.
    if (_options.kind == "list") {
        int listed = ListKinds();
        PublisherSdk::Current().Analytics().SetObserver(nullptr);
        _game.reset();
        Log::RemoveSink(sink);
        return listed;
    }
    if (_options.shotsDir) {
        std::filesystem::create_directories(*_options.shotsDir);
        _game->AttachOffscreen({ShotWidth, ShotHeight});
        // Only the pictured frames are drawn: software drawing of every frame would take minutes a visit.
        _game->GetWorld().GetSystem<RenderSystem>()->SetDrawsEachFrame(false);
    }

    while (!IsDone() && !_game->WantsToQuit()) {
        Frame();
        // Rewritten after each frame until the game has loaded, so it keeps the time at the end of
        // the last frame before the one that finished loading.
        if (!_progress.loaded)
            _report.loadMs = MillisecondsSince(start);
        double now = _report.gameSeconds;
        // Remembers once how many visits were already finished when the player turned earnest. If
        // random play finished 2, the baseline is 2 and the third visit is the first to count.
        if (_progress.visitsInEarnest < 0 && _player->IsInEarnest())
            _progress.visitsInEarnest = _progress.visits;
        // The stall clock restarts on any step, and on each frame while the player is not in
        // earnest, so random touching cannot be reported as stuck. It runs on game seconds, so a
        // slow machine does not bring the limit closer.
        if (_progress.steps != _lastSteps || !_player->IsInEarnest()) {
            _lastSteps = _progress.steps;
            _lastProgressAt = now;
        }
        if (now - _lastProgressAt >= StuckSeconds) {
            _report.stuck = true;
            fmt::print("quillory-playtest: nothing advanced for {:.0f} s of game time; the player was trying to {}\n",
                       StuckSeconds, _trying);
            PrintStall();
            break;
        }
    }
    // Taken while the game and its renderer still exist; SaveShot does nothing once _game is
    // reset.
    SaveShot("end");
    _game->Quit();
    // Comes after Quit, so that anything Quit writes to the folder is part of the hash.
    AddSavedStateToHash();
    // The observer is detached before the game is destroyed, so no event from its teardown reaches
    // Observe. The log sink stays until afterwards, so errors logged during teardown still fail
    // the run.
    PublisherSdk::Current().Analytics().SetObserver(nullptr);
    _game.reset();
    Log::RemoveSink(sink);

    // All finished visits are reported, also those from before the player was in earnest, while
    // the exit code looks at earnest visits only.
    _report.visits = _progress.visits;
    _report.wallSeconds = MillisecondsSince(start) / 1000.0;
    _report.peakRssMb = PeakRssMb();
    _report.stateHash = _hash.Value();
    if (_options.reportFile && !_report.Write(*_options.reportFile)) {
        fmt::print(stderr, "quillory-playtest: cannot write the report to {}\n", _options.reportFile->string());
        return 1;
    }
    // With 0 visits wanted the first comparison is true from the start, so the game must also have
    // loaded.
    bool finished = EarnestVisits() >= VisitsWanted() && (VisitsWanted() > 0 || _progress.loaded);
    return finished && !_report.stuck && _report.errors.empty() ? 0 : 1;
}

// The order matters: the player looks at the scene left by the previous frame, and what it queues
// can reach the game in this same frame.
void PlaytestRun::Frame() {
    if (_progress.loaded)
        _player->Look(_hands);
    _game->HandleEvents(_hands.NextFrame());
    // The frames that load the game count toward the load time, not among the frames of play.
    const bool loaded = _progress.loaded;
    Clock::time_point start = Clock::now();
    _game->RunFrame(1.0 / FramesPerSecond);
    double drawn = 0.0;
    // Drawing happens inside RunFrame, so its time is taken off the frame's measurement below.
    if (auto* renderer = _game->GetWorld().GetSystem<RenderSystem>(); renderer && renderer->Device()) {
        drawn = renderer->LastDrawMilliseconds();
        _report.maxDrawCalls = renderer->PeakDrawCalls();
        _report.maxTriangles = renderer->PeakTriangles();
    }
    // Uses the copy made before RunFrame, because Observe can set _progress.loaded during it and
    // that frame still belongs to loading. Watch below tests the current value, so it already runs
    // on that frame.
    if (loaded)
        _report.frameMs.push_back(MillisecondsSince(start) - drawn);
    _report.gameSeconds += 1.0 / FramesPerSecond;
    // Poses are hashed once per game second, counted in frames and including those spent loading,
    // so the moments do not depend on the machine's speed.
    if (++_frames % int64_t(FramesPerSecond) == 0)
        AddPosesToHash();
    if (_progress.loaded)
        Watch();
}

// Runs after the game's frame, so events observed during that frame are already in _progress when
// the level is compared.
void PlaytestRun::Watch() {
    _trying = _player->Trying();
    PlaytestScreen screen = PlaytestView::OpenScreen();
    // The start of a level is pictured at once, the shop not at all, and other screens wait in
    // _pendingShot until they have settled.
    if (screen != _screen) {
        // A screen left before its second is up is pictured on its last frame.
        if (!_pendingShot.empty()) {
            SaveShot(_pendingShot);
            _pendingShot.clear();
        }
        // Taken on the first frame at which the level is no longer the open screen.
        if (_screen == PlaytestScreen::Level)
            SaveShot("level-end");
        if (screen == PlaytestScreen::Level) {
            // The units wanted at the start are the measure for the picture at half way.
            _levelUnits = UnitsLeft();
            _middleShot = false;
            SaveShot("level-start");
        } else if (screen != PlaytestScreen::Shop) {
            _pendingShot = PlaytestView::ScreenName(screen);
            _pendingShotFrames = 0;
        }
        _screen = screen;
        ++_progress.steps;
    }
    // A screen is pictured once it has come in, a second after it opened.
    if (!_pendingShot.empty() && ++_pendingShotFrames >= int(FramesPerSecond)) {
        SaveShot(_pendingShot);
        _pendingShot.clear();
    }
    // Taken once per level, when at most half the units are left: with 7 at the start this is at
    // 3, since 4 * 2 is more than 7. A level with a single unit has no middle.
    if (screen == PlaytestScreen::Level && !_middleShot && _levelUnits > 1 && UnitsLeft() * 2 <= _levelUnits) {
        _middleShot = true;
        SaveShot("level-middle");
    }
    const int level = GameSaveData::Instance().CurrentLevel();
    // The first look only records the level, so a folder that already holds progress does not
    // count as a finished visit.
    if (_progress.visitLevel < 0)
        _progress.visitLevel = level;
    // A visit ends when the saved level changes. The change is always a step of progress, but
    // counts as a visit only if some part was finished since the last one.
    if (level != _progress.visitLevel) {
        _progress.visitLevel = level;
        ++_progress.steps;
        if (!_progress.partsSinceVisit.empty()) {
            ++_progress.visits;
            fmt::print("visit {}: finished at {:.1f} s of game time ({})\n", _progress.visits, _report.gameSeconds,
                       fmt::join(_progress.partsSinceVisit, ", "));
            _progress.partsSinceVisit.clear();
            // Together with the figures taken at loading, this gives one more entry than there are
            // finished visits.
            _report.liveObjects.push_back(_game->GetWorld().FindAll<Transform>().size());
            _report.rssMb.push_back(CurrentRssMb());
        }
    }
}

// Runs the game just far enough to load, giving up after StuckSeconds of game time or when it
// wants to quit. The names come from the loaded settings, those of the random levels first and
// then the VIP ones.
int PlaytestRun::ListKinds() {
    for (int frame = 0; !_progress.loaded && !_game->WantsToQuit() && frame < int(StuckSeconds * FramesPerSecond);
         ++frame)
        Frame();
    const GameSettings* settings = GameSettings::Instance();
    if (!settings) {
        fmt::print(stderr, "quillory-playtest: the game's settings did not load\n");
        return 1;
    }
    std::vector<std::string> names;
    // Keeps the order in which names are first met; repeated categories and values without a name
    // are left out.
    auto add = [&names](OrdersCategory category) {
        std::string name(EnumNames::NameOf(typeid(OrdersCategory), int64_t(category)));
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    for (const RandomOrdersCategory& row : settings->RandomLevels())
        add(row.GetOrdersCategory());
    for (OrdersCategory category : settings->VipOrdersCategoriesSequence())
        add(category);
    for (const std::string& name : names)
        fmt::print("{}\n", name);
    return 0;
}

// Each event counts as a step, whatever its name, and so holds off the stall check.
void PlaytestRun::Observe(std::string_view event, std::string_view line) {
    ++_progress.steps;
    // Only the first such event counts, so the opening picture and the first memory figures are
    // taken once.
    if (event == "application_loaded" && !_progress.loaded) {
        _progress.loaded = true;
        SaveShot("loaded");
        if (auto* world = _game ? &_game->GetWorld() : nullptr)
            _report.liveObjects.push_back(world->FindAll<Transform>().size());
        _report.rssMb.push_back(CurrentRssMb());
    }
    // The name may belong to the part before the one this event is about. It waits in
    // partsSinceVisit until Watch sees the saved level change.
    if (std::string name = _finishedParts.Read(event, line); !name.empty()) {
        ++_report.kinds[name];
        _progress.partsSinceVisit.push_back(name);
    }
}

// Zero visits needs a case of its own: 0 finished is already enough for 0 wanted, and the loop
// would end before the game had loaded.
bool PlaytestRun::IsDone() const {
    if (VisitsWanted() == 0)
        return _progress.loaded;
    return EarnestVisits() >= VisitsWanted();
}

// Visits finished since the player turned earnest; 0 while the baseline is still negative.
int PlaytestRun::EarnestVisits() const {
    return _progress.visitsInEarnest < 0 ? 0 : _progress.visits - _progress.visitsInEarnest;
}

// After random play a single visit is enough, whatever positive number was asked for; 0 stays 0.
int PlaytestRun::VisitsWanted() const {
    return _options.player == PlayerKind::Random && _options.visits > 0 ? 1 : _options.visits;
}

// Does nothing unless pictures were asked for. The running number goes first in the name, as in
// 003-level-start, so files sort in the order they were taken. A picture that cannot be saved is
// only reported on stderr and does not change the exit code.
void PlaytestRun::SaveShot(std::string_view name) {
    if (!_options.shotsDir || !_game)
        return;
    auto* renderer = _game->GetWorld().GetSystem<RenderSystem>();
    std::string file = fmt::format("{:03}-{}", ++_shots, name);
    std::filesystem::path path = *_options.shotsDir / (file + ".png");
    if (renderer) {
        // Drawn here explicitly, as Play turned off the drawing of each frame; the figures are
        // then those of this very picture.
        renderer->DrawFrame();
        _report.shots.push_back({file, renderer->LastFrame().drawCalls, renderer->LastFrame().triangles});
    }
    if (!renderer || !renderer->SaveScreenshot(path.string()))
        fmt::print(stderr, "quillory-playtest: cannot save {}\n", path.string());
}

// The hash depends on the order in which FindAll gives the transforms, as well as on their
// positions.
void PlaytestRun::AddPosesToHash() {
    for (Transform* transform : _game->GetWorld().FindAll<Transform>()) {
        Vector3 position = transform->Position();
        _hash.Add(position.x);
        _hash.Add(position.y);
        _hash.Add(position.z);
    }
}

void PlaytestRun::AddSavedStateToHash() {
    // Folders list their files in an order of their own, so the files are taken by name.
    std::vector<std::filesystem::path> saved;
    // Looks only at the top level of the folder. File contents are hashed but not their names or
    // paths, so a temporary folder's random name has no effect on the result.
    for (const auto& entry : std::filesystem::directory_iterator(_folder))
        if (entry.path().extension() == ".json" && !entry.path().filename().string().starts_with("remote-config"))
            saved.push_back(entry.path());
    std::sort(saved.begin(), saved.end());
    for (const std::filesystem::path& path : saved) {
        std::ifstream file(path, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        _hash.Add(text.data(), text.size());
    }
}
