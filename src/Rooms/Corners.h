#pragma once

/// Four values, one per corner of a quadrilateral seen on the screen, in the order bottom left, top left, top
/// right, bottom right. The room keeps rays and points in it.
template <class T>
class Corners {
public:
    Corners() = default;
    Corners(T bottomLeft, T topLeft, T topRight, T bottomRight)
        : _bottomLeft(bottomLeft), _topLeft(topLeft), _topRight(topRight), _bottomRight(bottomRight) {}

    const T& BottomLeft() const { return _bottomLeft; }
    const T& TopLeft() const { return _topLeft; }
    const T& TopRight() const { return _topRight; }
    const T& BottomRight() const { return _bottomRight; }

    Corners Clone() const { return *this; }

    friend bool operator==(const Corners&, const Corners&) = default;

private:
    T _bottomLeft{};
    T _topLeft{};
    T _topRight{};
    T _bottomRight{};
};
