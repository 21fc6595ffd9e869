#pragma once

#include <deque>
#include <stdexcept>

namespace Quib {

/// A rectangular array of length0 x length1 elements, addressed as (a, b) with a below Length(0) and b below Length(1).
template <class T>
class Array2D {
public:
    Array2D() = default;
    /// Negative lengths count as 0.
    Array2D(int length0, int length1)
        : _length0(length0 > 0 && length1 > 0 ? length0 : 0), _length1(length0 > 0 && length1 > 0 ? length1 : 0),
          _elements(size_t(_length0) * size_t(_length1)) {}

    /// The length along dimension 0 or 1.
    int Length(int dimension) const { return dimension == 0 ? _length0 : _length1; }
    int Count() const { return _length0 * _length1; }

    /// Throws std::out_of_range outside the array.
    T& operator()(int a, int b) { return _elements.at(Index(a, b)); }
    const T& operator()(int a, int b) const { return _elements.at(Index(a, b)); }

    bool operator==(const Array2D&) const = default;

private:
    size_t Index(int a, int b) const {
        if (a < 0 || a >= _length0 || b < 0 || b >= _length1)
            throw std::out_of_range("Index was outside the bounds of the array.");
        return size_t(a) * size_t(_length1) + size_t(b);
    }

    int _length0 = 0;
    int _length1 = 0;
    std::deque<T> _elements; ///< a deque, so that bool elements are addressable too
};

} // namespace Quib
