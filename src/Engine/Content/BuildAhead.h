#pragma once

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Engine/Content/ResourceCache.h"

/// Makes what loads need from the content files of one extension on a few worker threads, ahead of the loads.
/// Whoever claims a file first makes it, a worker or the load that wants it, so no load waits behind a queue.
/// The workers stop, after the file each is making, when this is destroyed.
template <class T>
class BuildAhead {
public:
    /// Called on any thread with a file's text; must touch nothing else. What it throws is dropped: the load then
    /// makes the file itself and reports the mistake.
    using Make = std::function<T(const std::string& text)>;

    /// Lists the files from the content's index; the workers read them, so this needs nothing of the cache later.
    BuildAhead(std::string_view extension, Make make) : _make(std::move(make)) {
        for (const ResourceEntry& entry : ResourceCache::Current().Index().Entries())
            if (entry.extension == extension && !_jobs.contains(entry.name)) {
                auto job = std::make_unique<Job>();
                job->path = entry.path;
                _order.push_back(job.get());
                _jobs.emplace(entry.name, std::move(job));
            }
        unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, MaxWorkers + 1) - 1;
        for (unsigned i = 0; i < workers; ++i)
            _workers.emplace_back([this] { Work(); });
    }
    ~BuildAhead() {
        _stop = true;
        for (std::thread& worker : _workers)
            worker.join();
    }
    BuildAhead(const BuildAhead&) = delete;
    BuildAhead& operator=(const BuildAhead&) = delete;

    /// What was made from the file of this name, made here when no worker has begun it; nothing when the file is
    /// not one of this extension, was taken before, or its making threw.
    std::optional<T> Take(const std::string& name) {
        auto found = _jobs.find(name);
        if (found == _jobs.end() || !found->second->result.valid())
            return std::nullopt;
        Job& job = *found->second;
        if (!job.claimed.exchange(true))
            Run(job);
        return job.result.get();
    }

private:
    static constexpr unsigned MaxWorkers = 4;

    struct Job {
        std::filesystem::path path;
        std::atomic<bool> claimed = false;
        std::promise<std::optional<T>> made;
        std::future<std::optional<T>> result = made.get_future();
    };

    void Run(Job& job) {
        std::optional<T> value;
        try {
            std::ifstream stream(job.path, std::ios::binary);
            std::ostringstream text;
            text << stream.rdbuf();
            if (stream)
                value = _make(text.str());
        } catch (...) {
            value.reset();
        }
        job.made.set_value(std::move(value));
    }

    void Work() {
        while (!_stop) {
            size_t index = _next.fetch_add(1);
            if (index >= _order.size())
                return;
            if (!_order[index]->claimed.exchange(true))
                Run(*_order[index]);
        }
    }

    Make _make;
    std::map<std::string, std::unique_ptr<Job>> _jobs;
    std::vector<Job*> _order;
    std::atomic<size_t> _next = 0;
    std::atomic<bool> _stop = false;
    std::vector<std::thread> _workers;
};
