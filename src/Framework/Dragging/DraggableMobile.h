#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace ZorvTools {

/// The base of everything the player drags with a finger. It remembers the drag in progress so that the drag is
/// properly ended when the application goes to the background in the middle of it: every end-drag handler on the
/// object then hears one end drag with the remembered record, and the finger's real release sends none.
/// Overrides of the three drag calls keep the base's: remember on begin, forget on end.
class DraggableMobile : public Component, public IBeginDrag, public IDrag, public IEndDrag {
public:
    /// Remembers the drag.
    void OnBeginDrag(PointerEvent& eventData) override;
    void OnDrag(PointerEvent& eventData) override;
    /// Forgets the drag.
    void OnEndDrag(PointerEvent& eventData) override;

    /// The record of the drag in progress; empty while none is.
    const std::optional<PointerEvent>& ActiveDrag() const { return _activeDrag; }

protected:
    void OnPause(bool paused) override;

    std::optional<PointerEvent> _activeDrag;
};

} // namespace ZorvTools
