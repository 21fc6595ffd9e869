#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Transform.h"

#include <vector>

/// Lines items up in a row centred on its object: item i of n sits at _axis * _margin * (i - (n - 1) / 2) in the
/// parent's space. With no items at start it first makes _multiplications copies of the template.
class Aligner : public Component {
public:
    static void Describe(Fields<Aligner>& fields);

    /// Places the items again, as after a change of margin or axis.
    void Align();
    const std::vector<Ref<Transform>>& Items() const { return _items; }

protected:
    void OnStart() override;

private:
    Ref<Transform> _itemTemplate;
    int _multiplications = 0;
    float _margin = 1.0f;
    Vector3 _axis{1.0f, 0.0f, 0.0f};
    std::vector<Ref<Transform>> _items;
};
