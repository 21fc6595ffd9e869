#pragma once

#include <functional>
#include <utility>

namespace ZorvTools {

/// A value computed by its factory on first read. Copies are independent: each computes and holds its own.
template <class T>
class LazyValue {
public:
    /// An empty value that calls instanceFactory on first need.
    static LazyValue Create(std::function<T()> instanceFactory) {
        LazyValue lazy;
        lazy._instanceFactory = std::move(instanceFactory);
        return lazy;
    }

    /// The value, computed first if none is held.
    const T& Value() {
        InitializeIfRequired();
        return _value;
    }
    /// Holds value without calling the factory.
    void SetValue(T value) {
        _value = std::move(value);
        _hasValue = true;
    }
    bool HasValue() const { return _hasValue; }

    void InitializeIfRequired() {
        if (!_hasValue)
            ForceUpdateValue();
    }
    /// Calls the factory and holds its result, replacing any value held.
    void ForceUpdateValue() {
        _value = _instanceFactory();
        _hasValue = true;
    }

private:
    bool _hasValue = false;
    T _value{};
    std::function<T()> _instanceFactory;
};

} // namespace ZorvTools
