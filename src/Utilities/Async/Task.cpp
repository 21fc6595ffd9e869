#include "Utilities/Async/Task.h"

#include "Engine/Scene/World.h"

#include <memory>
#include <vector>

namespace Quib {

namespace {

/// Ends delays at the start of each frame. It belongs to one world: when the world goes, the delays still pending
/// are abandoned with it.
class DelayTimers final : public WorldSystem {
public:
    void Add(TaskSource<> source, double due, CancellationToken token) {
        auto timer = std::make_shared<Timer>(Timer{std::move(source), due, token, 0});
        if (token.CanBeCancelled()) {
            std::weak_ptr<Timer> weak = timer;
            timer->registration = token.Register([weak] {
                if (auto cancelled = weak.lock())
                    cancelled->source.TrySetCancelled();
            });
        }
        if (!timer->source.GetTask().IsCompleted())
            _timers.push_back(std::move(timer));
    }

    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::PlatformEvents)
            return;
        const double now = World::Current().RealTime();
        // Ending a delay resumes its waiters, which may start new delays; those wait for a later frame.
        std::vector<std::shared_ptr<Timer>> due;
        std::erase_if(_timers, [&](const std::shared_ptr<Timer>& timer) {
            if (timer->source.GetTask().IsCompleted())
                return true;
            if (timer->due > now)
                return false;
            due.push_back(timer);
            return true;
        });
        for (auto& timer : due) {
            timer->token.Unregister(timer->registration);
            timer->source.TrySetResult();
        }
    }

private:
    struct Timer {
        TaskSource<> source;
        double due;
        CancellationToken token;
        uint64_t registration;
    };

    std::vector<std::shared_ptr<Timer>> _timers;
};

DelayTimers& Timers() {
    World& world = World::Current();
    if (DelayTimers* timers = world.GetSystem<DelayTimers>())
        return *timers;
    auto timers = std::make_unique<DelayTimers>();
    DelayTimers& added = *timers;
    world.AddSystem(std::move(timers));
    return added;
}

} // namespace

Task<> Delay(int milliseconds, CancellationToken token) {
    if (token.IsCancellationRequested())
        return Task<>::Cancelled();
    TaskSource<> source;
    Task<> task = source.GetTask();
    Timers().Add(std::move(source), World::Current().RealTime() + milliseconds / 1000.0, std::move(token));
    return task;
}

} // namespace Quib
