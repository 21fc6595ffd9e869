#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

/// The key light: a directional light shining along its object's +z. The renderer uses the first active one.
class Light : public Component {
public:
    static void Describe(Fields<Light>& fields);

    /// In gamma space; alpha is not used.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Multiplies the colour; 1 is a sunny day.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    /// The way the light travels, in the world.
    Vector3 Direction() const;

    bool CastsShadows() const { return _shadows; }
    void SetCastsShadows(bool casts) { _shadows = casts; }
    /// 0 leaves shadows out, 1 keeps only the ambient light inside them.
    float ShadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength) { _shadowStrength = strength; }
    /// Depth offset against shadow acne, in world units.
    float ShadowBias() const { return _shadowBias; }
    void SetShadowBias(float bias) { _shadowBias = bias; }
    /// Offset of the looked-up point along the surface normal, in shadow-map texels.
    float ShadowNormalBias() const { return _shadowNormalBias; }
    void SetShadowNormalBias(float bias) { _shadowNormalBias = bias; }
    /// How far before the nearest receiver the shadow map starts, in world units.
    float ShadowNearPlane() const { return _shadowNear; }
    void SetShadowNearPlane(float near) { _shadowNear = near; }
    /// Radius of the soft edge, in shadow-map texels.
    float ShadowSoftness() const { return _shadowSoftness; }
    void SetShadowSoftness(float texels) { _shadowSoftness = texels; }

private:
    Color _color{1.0f, 0.95f, 0.86f, 1.0f};
    float _intensity = 0.75f;
    bool _shadows = true;
    float _shadowStrength = 0.75f;
    float _shadowBias = 0.02f;
    float _shadowNormalBias = 1.0f;
    float _shadowNear = 0.2f;
    float _shadowSoftness = 2.5f;
};
