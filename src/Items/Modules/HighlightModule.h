#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Tween/Sequence.h"
#include "Items/ItemModule.h"

#include <string>
#include <vector>

/// Makes a good pulse to draw the eye: a value from 0 to 0.4 and back that the good's shader blends a tint by.
class HighlightModule : public ItemModule {
public:
    static constexpr float MaxHighlightValue = 0.4f;
    static constexpr float HighlightCycleTime = 0.7f; ///< seconds of each half of a pulse
    /// The material value the shader reads under the keyword ColorLerpKeyword.
    static const std::string LerpValue;
    static const std::string ColorLerpKeyword;

    bool IsHighlighted() const { return _highlightSequence.IsActive(); }
    /// Starts or stops the pulse; a good with locked visuals ignores both.
    void Highlight(bool value);
    float HighlightValue() const { return _highlightValue; }

protected:
    /// Takes the renderer's own copies of its materials and switches the blend on in them.
    void OnStart() override;
    /// After the tweens, so the material shows this frame's value.
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void WriteValue();

    std::vector<Ref<Material>> _materials;
    float _highlightValue = 0;
    Sequence _highlightSequence;
};
