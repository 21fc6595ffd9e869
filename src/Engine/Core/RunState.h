#pragma once

#include <functional>
#include <optional>

/// State that belongs to one run of the game: singletons, caches and other statics. Every RunStatic is
/// emptied when the world is reset, so a test can quit the game and start it again in one process.
class RunState {
public:
    /// Destroys every RunStatic's value, newest first, and starts a new run.
    static void Reset();
    /// Counts runs; a RunStatic made in an older run is empty in this one.
    static unsigned Generation();
    /// Runs clear when the current run ends; used by RunStatic.
    static void AtReset(std::function<void()> clear);
};

/// A static value that lives for one run: made on first use with T's default constructor, destroyed by
/// RunState::Reset. Declare it as a function-local or class static.
template <class T>
class RunStatic {
public:
    T& operator*() { return Get(); }
    T* operator->() { return &Get(); }

    T& Get() {
        if (_generation != RunState::Generation() || !_value) {
            _value.emplace();
            _generation = RunState::Generation();
            RunState::AtReset([this] { _value.reset(); });
        }
        return *_value;
    }
    bool HasValue() const { return _value && _generation == RunState::Generation(); }

private:
    std::optional<T> _value;
    unsigned _generation = 0;
};
