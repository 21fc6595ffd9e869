#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/World.h"

#include <functional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quib {

/// A list of copies of one template kept under this component's transform. In destroy mode removed elements are
/// destroyed; in pool mode (_destroyElements false) they are deactivated and kept for reuse, and the active ones form
/// the front of the list. T is a component type. A concrete list registers itself and its base:
/// `REGISTER_COMPONENT(TemplateList<Badge>, Component); REGISTER_COMPONENT(BadgeList, TemplateList<Badge>);`.
template <class T>
class TemplateList : public Component {
public:
    using InitAction = std::function<void(T&, int index, bool isNew)>;
    template <class D>
    using DataInitAction = std::function<void(T&, const D&, int index, bool isNew)>;

    Event<T&> ElementAdded;
    Event<T&> ElementWillBeRemoved;
    Event<int> CountChanged;

    static void Describe(Fields<TemplateList>& fields) {
        fields.Add("_destroyElements", &TemplateList::_destroyElements);
        fields.Add("_source", &TemplateList::_source);
        fields.Add("_elements", &TemplateList::_elements);
    }

    /// Destroy mode: every element; pool mode: the leading active ones.
    int Count() const { return _destroyElements ? Capacity() : FindTheEdge(); }
    /// Every element, active or pooled.
    int Capacity() const { return int(_elements.size()); }
    /// Throws std::out_of_range outside the list.
    T& operator[](int index) const { return *_elements.at(size_t(index)); }

    /// Element i made active (isNew false), or a new copy of the template appended when i is past the list.
    std::pair<T&, bool> GetElement(int i) {
        if (i < Capacity()) {
            T& element = (*this)[i];
            element.Owner().SetActive(true);
            return {element, false};
        }
        ClonePlacement placement;
        placement.parent = &GetTransform();
        T& element = World::Current().Clone(*_source, placement);
        _elements.emplace_back(&element);
        return {element, true};
    }

    /// Elements 0 ... count - 1 made ready and passed to the action, the rest removed, then CountChanged.
    void Init(int count, const InitAction& elementInitAction = nullptr) {
        for (int i = 0; i < count; ++i) {
            auto [element, isNew] = GetElement(i);
            if (elementInitAction)
                elementInitAction(element, i, isNew);
        }
        RemoveExcessElements(std::max(count, 0));
        CountChanged.Raise(Count());
    }
    /// One element per data item, in order.
    template <std::ranges::input_range R, class D = std::ranges::range_value_t<R>>
    void Init(const R& data, const std::type_identity_t<DataInitAction<D>>& elementInitAction = nullptr) {
        int i = 0;
        for (const D& item : data) {
            auto [element, isNew] = GetElement(i);
            if (elementInitAction)
                elementInitAction(element, item, i, isNew);
            ++i;
        }
        RemoveExcessElements(i);
        CountChanged.Raise(Count());
    }

    virtual T& AddElement(const std::function<void(T&, bool isNew)>& elementInitAction = nullptr) {
        auto [element, isNew] = GetElement(Count());
        if (elementInitAction)
            elementInitAction(element, isNew);
        ElementAdded.Raise(element);
        CountChanged.Raise(Count());
        return element;
    }
    /// Appends one element per item after the current ones; raises no ElementAdded.
    template <std::ranges::input_range R, class D = std::ranges::range_value_t<R>>
    void AddElementsRange(const R& data, const std::type_identity_t<DataInitAction<D>>& elementInitAction = nullptr) {
        const int start = Count();
        int i = start;
        for (const D& item : data) {
            auto [element, isNew] = GetElement(i);
            if (elementInitAction)
                elementInitAction(element, item, i, isNew);
            ++i;
        }
        CountChanged.Raise(i);
    }

    /// Destroy mode: the element leaves the list and is destroyed. Pool mode: it is deactivated and moved behind the
    /// others, in the list and among its siblings.
    virtual void RemoveElement(T& element) {
        Ref<T> removed = &element;
        ElementWillBeRemoved.Raise(element);
        auto found = std::ranges::find(_elements, removed);
        if (_destroyElements) {
            if (found != _elements.end())
                _elements.erase(found);
            if (removed)
                Destroy(removed->Owner());
        } else if (removed) {
            removed->Owner().SetActive(false);
            removed->GetTransform().SetAsLastSibling();
            if (found != _elements.end()) {
                _elements.erase(found);
                _elements.push_back(removed);
            }
        }
        CountChanged.Raise(Count());
    }
    /// Destroy mode: element i is destroyed and leaves the list. Pool mode: it is deactivated in place, so removals
    /// are made from the end to keep the active elements at the front.
    virtual void RemoveElementAt(int i) {
        Ref<T> removed = _elements.at(size_t(i));
        if (removed)
            ElementWillBeRemoved.Raise(*removed);
        if (_destroyElements) {
            _elements.erase(_elements.begin() + i);
            if (removed)
                Destroy(removed->Owner());
        } else if (removed) {
            removed->Owner().SetActive(false);
        }
        CountChanged.Raise(Count());
    }
    /// Every element destroyed (destroy mode) or deactivated (pool mode), then CountChanged with 0.
    virtual void ClearElements(bool riseRemoveEvents = false) {
        if (riseRemoveEvents) {
            const int count = Count();
            for (int i = 0; i < count && i < Capacity(); ++i)
                if (T* element = _elements[size_t(i)].Get())
                    ElementWillBeRemoved.Raise(*element);
        }
        for (const Ref<T>& element : _elements)
            if (element) {
                if (_destroyElements)
                    Destroy(element->Owner());
                else
                    element->Owner().SetActive(false);
            }
        if (_destroyElements)
            _elements.clear();
        CountChanged.Raise(0);
    }
    /// RemoveElementAt for every index from the last down to count.
    void RemoveExcessElements(int count) {
        for (int i = Capacity() - 1; i >= count; --i)
            RemoveElementAt(i);
    }
    /// The index of the first inactive element, or Capacity when all are active.
    int FindTheEdge() const {
        for (int i = 0; i < Capacity(); ++i) {
            const T* element = _elements[size_t(i)].Get();
            if (!element || !element->Owner().ActiveSelf())
                return i;
        }
        return Capacity();
    }

    /// Every element, pooled ones included.
    using const_iterator = typename std::vector<Ref<T>>::const_iterator;
    virtual const_iterator begin() const { return _elements.begin(); }
    virtual const_iterator end() const { return _elements.end(); }

protected:
    bool _destroyElements = true;
    Ref<T> _source;
    std::vector<Ref<T>> _elements;
};

} // namespace Quib
