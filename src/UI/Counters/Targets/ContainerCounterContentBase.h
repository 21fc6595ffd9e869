#pragma once

#include "Engine/Scene/Component.h"

class Item;

/// Something a counter shows with its good, such as the liquid of a drink; found on the counter's own object.
class ContainerCounterContentBase : public Component {
public:
    virtual void InitWith(Item& item) = 0;
    /// Pops the content in after delay seconds.
    virtual void Show(float delay) = 0;
};
