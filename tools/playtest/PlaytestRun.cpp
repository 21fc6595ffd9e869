#include "playtest/PlaytestRun.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "App/Game.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/Transform.h"
#include "Engine/System/Log.h"
#include "Platform/Publisher/PublisherSdk.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillory-playtest-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder for the player's files");
    return pattern;
}

} // namespace

PlaytestRun::PlaytestRun(PlaytestOptions options) : _options(std::move(options)) {
    if (_options.dataDir) {
        _folder = *_options.dataDir;
    } else {
        _temporaryFolder = MakeTemporaryFolder();
        _folder = *_temporaryFolder;
    }
}

PlaytestRun::~PlaytestRun() {
    _game.reset();
    if (_temporaryFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(*_temporaryFolder, ignored);
    }
}

int PlaytestRun::Play() {
    LogSinkId sink = Log::AddSink([this](const LogEntry& entry) {
        if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception)
            _report.errors.push_back(entry.text);
    });
    Clock::time_point start = Clock::now();
    _game = std::make_unique<Game>(GameOptions{
        .dataDir = _folder,
        .seed = _options.seed,
        .remoteOverrides = RemoteOverrides(_options),
    });
    PublisherSdk::Current().Analytics().SetObserver(
        [this](std::string_view event, std::string_view line) { Observe(event, line); });
    if (_options.shotsDir) {
        std::filesystem::create_directories(*_options.shotsDir);
        _game->AttachOffscreen({ShotWidth, ShotHeight});
    }

    while (!IsDone() && !_game->WantsToQuit()) {
        Frame();
        if (!_progress.loaded)
            _report.loadMs = MillisecondsSince(start);
        double now = _report.gameSeconds;
        if (_progress.steps != _lastSteps) {
            _lastSteps = _progress.steps;
            _lastProgressAt = now;
        }
        if (now - _lastProgressAt >= StuckSeconds) {
            _report.stuck = true;
            fmt::print("quillory-playtest: nothing advanced for {:.0f} s of game time; the player was trying to {}\n",
                       StuckSeconds, _trying);
            break;
        }
    }
    SaveShot("end");
    _game->Quit();
    AddSavedStateToHash();
    PublisherSdk::Current().Analytics().SetObserver(nullptr);
    _game.reset();
    Log::RemoveSink(sink);

    _report.visits = _progress.visits;
    _report.wallSeconds = MillisecondsSince(start) / 1000.0;
    _report.peakRssMb = PeakRssMb();
    _report.stateHash = _hash.Value();
    if (_options.reportFile && !_report.Write(*_options.reportFile)) {
        fmt::print(stderr, "quillory-playtest: cannot write the report to {}\n", _options.reportFile->string());
        return 1;
    }
    bool finished = _progress.visits >= _options.visits && (_options.visits > 0 || _progress.loaded);
    return finished && !_report.stuck && _report.errors.empty() ? 0 : 1;
}

void PlaytestRun::Frame() {
    _game->HandleEvents(_hands.NextFrame());
    Clock::time_point start = Clock::now();
    _game->RunFrame(1.0 / FramesPerSecond);
    double drawn = 0.0;
    if (auto* renderer = _game->GetWorld().GetSystem<RenderSystem>(); renderer && renderer->Device()) {
        drawn = renderer->LastDrawMilliseconds();
        _report.maxDrawCalls = renderer->PeakDrawCalls();
        _report.maxTriangles = renderer->PeakTriangles();
    }
    _report.frameMs.push_back(MillisecondsSince(start) - drawn);
    _report.gameSeconds += 1.0 / FramesPerSecond;
    if (_report.frameMs.size() % size_t(FramesPerSecond) == 0)
        AddPosesToHash();
}

void PlaytestRun::Observe(std::string_view event, std::string_view line) {
    ++_progress.steps;
    if (event == "application_loaded" && !_progress.loaded) {
        _progress.loaded = true;
        SaveShot("loaded");
    }
    (void)line;
}

bool PlaytestRun::IsDone() const {
    if (_options.visits == 0)
        return _progress.loaded;
    return _progress.visits >= _options.visits;
}

void PlaytestRun::SaveShot(std::string_view name) {
    if (!_options.shotsDir || !_game)
        return;
    auto* renderer = _game->GetWorld().GetSystem<RenderSystem>();
    std::filesystem::path path = *_options.shotsDir / fmt::format("{:03}-{}.png", ++_shots, name);
    if (!renderer || !renderer->SaveScreenshot(path.string()))
        fmt::print(stderr, "quillory-playtest: cannot save {}\n", path.string());
}

void PlaytestRun::AddPosesToHash() {
    for (Transform* transform : _game->GetWorld().FindAll<Transform>()) {
        Vector3 position = transform->Position();
        _hash.Add(position.x);
        _hash.Add(position.y);
        _hash.Add(position.z);
    }
}

void PlaytestRun::AddSavedStateToHash() {
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        if (entry.path().extension() != ".json" || entry.path().filename().string().starts_with("remote-config"))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        _hash.Add(text.data(), text.size());
    }
}
