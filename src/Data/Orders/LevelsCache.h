#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

/// A few values kept by level number; when full, the one added longest ago goes. Reading an entry does not renew
/// it, adding a level again does.
template <class T>
class LevelsCache {
public:
    struct Entry {
        int Level = 0;
        T Item{};
    };

    LevelsCache() : LevelsCache(3) {}
    /// capacity is the most entries kept, 1 or more.
    explicit LevelsCache(int capacity) : _capacity(capacity) { _items.reserve(size_t(std::max(capacity, 0))); }

    int Capacity() const { return _capacity; }
    /// Trims the oldest entries to the new capacity; throws std::invalid_argument for a negative one.
    void SetCapacity(int capacity) {
        if (capacity == _capacity)
            return;
        if (capacity < 0)
            throw std::invalid_argument("a levels cache cannot hold fewer than 0 entries");
        _capacity = capacity;
        Trim(capacity);
        _items.shrink_to_fit();
        _items.reserve(size_t(capacity));
    }

    bool Contains(int level) const { return GetItemIndex(level) >= 0; }
    /// The level's value, or T's default.
    T Get(int level) const {
        int index = GetItemIndex(level);
        return index < 0 ? T{} : _items[size_t(index)].Item;
    }
    /// Makes (level, item) the newest entry, replacing the level's old one and dropping the oldest beyond capacity.
    void Add(int level, T item) {
        Remove(level);
        Trim(_capacity - 1);
        _items.push_back({level, std::move(item)});
    }
    /// Removes the oldest entry holding an equal value.
    void Remove(const T& item) {
        int index = GetItemIndex(item);
        if (index >= 0)
            _items.erase(_items.begin() + index);
    }
    void Remove(int level) {
        int index = GetItemIndex(level);
        if (index >= 0)
            _items.erase(_items.begin() + index);
    }
    void Clear() { _items.clear(); }

    /// The position from the oldest entry (0), or -1.
    int GetItemIndex(int level) const {
        auto found = std::ranges::find(_items, level, &Entry::Level);
        return found == _items.end() ? -1 : int(found - _items.begin());
    }
    int GetItemIndex(const T& item) const {
        auto found = std::ranges::find(_items, item, &Entry::Item);
        return found == _items.end() ? -1 : int(found - _items.begin());
    }
    /// Drops the oldest entries beyond capacity.
    void Trim(int capacity) {
        size_t keep = size_t(std::max(capacity, 0));
        if (_items.size() > keep)
            _items.erase(_items.begin(), _items.end() - std::ptrdiff_t(keep));
    }

    /// The entries, oldest first.
    const std::vector<Entry>& Items() const { return _items; }

private:
    int _capacity = 3;
    std::vector<Entry> _items;
};
