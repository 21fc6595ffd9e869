/*
 * Ties the particle settings to the text names of their fields and enum values. The Describe
 * functions are static and pass pointers to members, so they describe a type without needing an
 * instance and read or change no settings. A member added to one of these structs is not described
 * until it gets a line here.
 */
#include "Engine/Particles/ParticleSettings.h"

// The numbers match the values the enumerators get from their order in the enum, so reordering
// either list means changing the other.
REGISTER_ENUM(SimulationSpace, {"Local", 0}, {"World", 1});
REGISTER_ENUM(BillboardMode, {"Facing", 0}, {"Stretched", 1}, {"Horizontal", 2}, {"Vertical", 3});

void ParticleMain::Describe(Fields<ParticleMain>& fields) {
    fields.Add("duration", &ParticleMain::duration);
    fields.Add("looping", &ParticleMain::looping);
    fields.Add("playOnEnable", &ParticleMain::playOnEnable);
    fields.Add("startDelay", &ParticleMain::startDelay);
    fields.Add("startLifetime", &ParticleMain::startLifetime);
    fields.Add("startSpeed", &ParticleMain::startSpeed);
    fields.Add("startSize", &ParticleMain::startSize);
    fields.Add("startRotation", &ParticleMain::startRotation);
    fields.Add("startColor", &ParticleMain::startColor);
    fields.Add("gravityModifier", &ParticleMain::gravityModifier);
    fields.Add("space", &ParticleMain::space);
    fields.Add("simulationSpeed", &ParticleMain::simulationSpeed);
    fields.Add("unscaledTime", &ParticleMain::unscaledTime);
    fields.Add("maxParticles", &ParticleMain::maxParticles);
}

void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    fields.Add("time", &ParticleBurst::time);
    fields.Add("count", &ParticleBurst::count);
    fields.Add("cycles", &ParticleBurst::cycles);
    fields.Add("interval", &ParticleBurst::interval);
}

// The elements of bursts are ParticleBurst, which has a Describe of its own, so a burst's members
// are named there and not here.
void ParticleEmission::Describe(Fields<ParticleEmission>& fields) {
    fields.Add("enabled", &ParticleEmission::enabled);
    fields.Add("rateOverTime", &ParticleEmission::rateOverTime);
    fields.Add("bursts", &ParticleEmission::bursts);
}

// Size and colour have switches apart from their curve and gradient, so turning one off keeps its
// data. The rotation speed has no switch; its default range of 0 means no turning.
void ParticleOverLifetime::Describe(Fields<ParticleOverLifetime>& fields) {
    fields.Add("sizeEnabled", &ParticleOverLifetime::sizeEnabled);
    fields.Add("size", &ParticleOverLifetime::size);
    fields.Add("colorEnabled", &ParticleOverLifetime::colorEnabled);
    fields.Add("color", &ParticleOverLifetime::color);
    fields.Add("rotationSpeed", &ParticleOverLifetime::rotationSpeed);
}

// MaxPoints is left out because it is a static constant shared by the type, not a value each
// instance holds.
void ParticleTrails::Describe(Fields<ParticleTrails>& fields) {
    fields.Add("enabled", &ParticleTrails::enabled);
    fields.Add("lifetime", &ParticleTrails::lifetime);
    fields.Add("minVertexDistance", &ParticleTrails::minVertexDistance);
    fields.Add("maxPoints", &ParticleTrails::maxPoints);
    fields.Add("widthMultiplier", &ParticleTrails::widthMultiplier);
    fields.Add("sizeAffectsWidth", &ParticleTrails::sizeAffectsWidth);
    fields.Add("widthOverTrail", &ParticleTrails::widthOverTrail);
    fields.Add("inheritParticleColor", &ParticleTrails::inheritParticleColor);
    fields.Add("colorOverTrail", &ParticleTrails::colorOverTrail);
}

// Fields that matter only to one mode, such as lengthScale for Stretched, are listed whatever the
// mode is.
void ParticleRenderSettings::Describe(Fields<ParticleRenderSettings>& fields) {
    fields.Add("material", &ParticleRenderSettings::material);
    fields.Add("trailMaterial", &ParticleRenderSettings::trailMaterial);
    fields.Add("mode", &ParticleRenderSettings::mode);
    fields.Add("lengthScale", &ParticleRenderSettings::lengthScale);
    fields.Add("speedScale", &ParticleRenderSettings::speedScale);
    fields.Add("sortingOrder", &ParticleRenderSettings::sortingOrder);
}
