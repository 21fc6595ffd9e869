#include "Engine/Rendering/ModelLoader.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <optional>
#include <thread>

#include "Engine/Content/ContentError.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/RunState.h"
#include "Engine/Rendering/ModelBuilder.h"
#include "Engine/Rendering/ModelRecipeJson.h"

namespace {

constexpr unsigned MaxWorkers = 4;

/// One recipe to build: whoever claims it first builds it, on a worker or on the thread that loads it.
struct ModelJob {
    std::string text;
    std::string file;
    std::atomic<bool> claimed = false;
    std::promise<std::optional<MeshData>> built;
    std::future<std::optional<MeshData>> result = built.get_future();

    void Run() {
        std::optional<MeshData> mesh;
        try {
            mesh = BuildModel(ParseModelRecipe(text, file));
        } catch (...) {
            // The load builds it again and reports the mistake with the file's name.
        }
        built.set_value(std::move(mesh));
    }
};

class ModelPrefetch {
public:
    explicit ModelPrefetch(std::map<std::string, std::unique_ptr<ModelJob>> jobs) : _jobs(std::move(jobs)) {
        for (auto& [name, job] : _jobs)
            _order.push_back(job.get());
        unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, MaxWorkers + 1) - 1;
        for (unsigned i = 0; i < workers; ++i)
            _workers.emplace_back([this] { Work(); });
    }
    ~ModelPrefetch() {
        _stop = true;
        for (std::thread& worker : _workers)
            worker.join();
    }
    ModelPrefetch(const ModelPrefetch&) = delete;
    ModelPrefetch& operator=(const ModelPrefetch&) = delete;

    /// The mesh of this name, built here when no worker has begun it; nothing when it was not prefetched or its
    /// recipe has a mistake.
    std::optional<MeshData> Take(const std::string& name) {
        auto found = _jobs.find(name);
        if (found == _jobs.end() || !found->second->result.valid())
            return std::nullopt;
        ModelJob& job = *found->second;
        if (!job.claimed.exchange(true))
            job.Run();
        return job.result.get();
    }

private:
    void Work() {
        while (!_stop) {
            size_t index = _next.fetch_add(1);
            if (index >= _order.size())
                return;
            if (!_order[index]->claimed.exchange(true))
                _order[index]->Run();
        }
    }

    std::map<std::string, std::unique_ptr<ModelJob>> _jobs;
    std::vector<ModelJob*> _order;
    std::atomic<size_t> _next = 0;
    std::atomic<bool> _stop = false;
    std::vector<std::thread> _workers;
};

RunStatic<std::unique_ptr<ModelPrefetch>> prefetch;

const bool modelLoader =
    (Resources::RegisterLoader(".model.json",
                               [](const ResourceFile& file) { return std::unique_ptr<Asset>(LoadModel(file)); }),
     true);

} // namespace

std::unique_ptr<Mesh> LoadModel(const ResourceFile& file) {
    if (*prefetch)
        if (std::optional<MeshData> built = (*prefetch)->Take(file.name))
            return std::make_unique<Mesh>(std::move(*built), file.name);
    try {
        return std::make_unique<Mesh>(BuildModel(ParseModelRecipe(file.text, file.file)), file.name);
    } catch (const RecipeError& error) {
        throw ContentError(file.file, error.Place(), error.Reason());
    }
}

void PrefetchModels() {
    std::map<std::string, std::unique_ptr<ModelJob>> jobs;
    for (const std::string& name : Resources::Names("models/")) {
        auto job = std::make_unique<ModelJob>();
        job->text = Resources::ReadText(name);
        job->file = name + ".model.json";
        jobs.emplace(name, std::move(job));
    }
    *prefetch = nullptr;
    *prefetch = std::make_unique<ModelPrefetch>(std::move(jobs));
}
