/*
 * Registers the light as a component and names its stored fields; the direction is read from the
 * object's transform on each call, so turning the object turns the light.
 */
#include "Engine/Rendering/Light.h"

#include "Engine/Scene/Transform.h"

REGISTER_COMPONENT(Light, Component);

void Light::Describe(Fields<Light>& fields) {
    fields.Add("_color", &Light::_color);
    fields.Add("_intensity", &Light::_intensity);
    fields.Add("_shadows", &Light::_shadows);
    fields.Add("_shadowStrength", &Light::_shadowStrength);
    fields.Add("_shadowBias", &Light::_shadowBias);
    fields.Add("_shadowNormalBias", &Light::_shadowNormalBias);
    fields.Add("_shadowNear", &Light::_shadowNear);
    fields.Add("_shadowSoftness", &Light::_shadowSoftness);
}

Vector3 Light::Direction() const {
    return GetTransform().Forward();
}
