#pragma once

#include "Engine/Ui/UiRect.h"

/// An effect drawn into a rectangle of the interface, over or behind what it holds.
class ScreenEffectBase {
public:
    explicit ScreenEffectBase(UiRect& root) : _root(&root) {}
    virtual ~ScreenEffectBase() = default;

    virtual void Show(bool animated) = 0;
    /// autoDrop throws the effect's objects away once hidden.
    virtual void Hide(bool animated, bool autoDrop) = 0;

protected:
    Ref<UiRect> _root;
};
