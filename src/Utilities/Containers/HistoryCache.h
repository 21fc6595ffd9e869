#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Quib {

/// The last few values in a ring of fixed length, all slots starting at zero.
template <class T>
class HistoryCache {
public:
    /// A negative length is an std::length_error.
    explicit HistoryCache(int length) : History(CheckedLength(length), T(0)) {}
    virtual ~HistoryCache() = default;

    /// Overwrites the oldest slot.
    void Append(const T& value) {
        if (History.empty())
            return;
        History[_idx] = value;
        _idx = (_idx + 1) % History.size();
    }
    void Clear() {
        std::fill(History.begin(), History.end(), T(0));
        _idx = 0;
    }
    /// The mean of every slot, written or not: a ring of 5 holding one value v averages v / 5.
    virtual T GetAverage() const = 0;
    /// The slot written next.
    size_t NextIndex() const { return _idx; }

    std::vector<T> History;

private:
    static size_t CheckedLength(int length) {
        if (length < 0)
            throw std::length_error("a history cannot have a negative length");
        return size_t(length);
    }

    size_t _idx = 0;
};

} // namespace Quib
