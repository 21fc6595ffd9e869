#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

class TargetBox;
class Transform;

/// The tray that the finished boxes of a multi-part order are put on when the customer takes them.
class OrderTray : public Component {
public:
    static void Describe(Fields<OrderTray>& fields);

    /// Puts two boxes on the places for two, any other number on the general places in order; a box beyond the
    /// general places is destroyed with its object. Two boxes go to the general places when the tray has fewer
    /// than two places for two.
    void CombineOrders(const std::vector<Ref<TargetBox>>& orders);

private:
    std::vector<Ref<Transform>> _twoOrdersPlacements;
    std::vector<Ref<Transform>> _maxOrdersPlacements;
};
