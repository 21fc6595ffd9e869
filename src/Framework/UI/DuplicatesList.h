#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"

#include <functional>
#include <vector>

namespace ZorvTools::UI {

/// A list of items made by cloning its first item, the template, as often as a total asks. T is a component type;
/// register each DuplicatesList<T> used with REGISTER_COMPONENT in one source file.
template <class T>
class DuplicatesList : public Component {
public:
    static void Describe(Fields<DuplicatesList>& fields) { fields.Add("_items", &DuplicatesList::_items); }

    /// Item n; n must be below Count().
    T& operator[](size_t n) const { return *_items.at(n).operator->(); }
    size_t Count() const { return _items.size(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    /// Makes exactly total items (at least the template, which is never destroyed), cloning the template under
    /// its parent as needed and destroying the extra ones; initItem runs on each with its index, on the template
    /// first or, when firstProcessedLast, last.
    void Init(int total, const std::function<void(T&, int)>& initItem = {}, bool firstProcessedLast = false) {
        if (_items.empty())
            return;
        T& first = *_items[0].operator->();
        if (initItem && !firstProcessedLast)
            initItem(first, 0);
        for (int i = 1; i < total; ++i) {
            if (static_cast<size_t>(i) >= _items.size())
                _items.push_back(&World::Current().Clone(first, {first.GetTransform().Parent()}));
            if (initItem)
                initItem(*_items[i].operator->(), i);
        }
        if (initItem && firstProcessedLast)
            initItem(first, 0);
        const size_t keep = static_cast<size_t>(std::max(total, 1));
        while (_items.size() > keep) {
            if (T* extra = _items[keep].Get())
                Destroy(extra->Owner());
            _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(keep));
        }
    }

protected:
    void OnCreate() override {
        if (_items.empty())
            Log::Error("{}: Set at least 1 item for Duplicates List to clone from!", Owner().Name());
    }

private:
    std::vector<Ref<T>> _items;
};

} // namespace ZorvTools::UI
