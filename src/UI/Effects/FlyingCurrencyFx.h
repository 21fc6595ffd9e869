#pragma once

#include "Engine/Ui/Graphics/UiGraphic.h"
#include "Framework/GameData/Currencies.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// Currency pictures that burst out of a point, scatter and fly one after another along arcs into a counter.
class FlyingCurrencyFx {
public:
    /// Where the flying pictures come from and go back to.
    class IParticlesPool {
    public:
        virtual ~IParticlesPool() = default;
        /// A picture under parent, or nullptr when none can be made.
        virtual UiGraphic* Get(Transform& parent) = 0;
        virtual void Return(UiGraphic& image) = 0;
    };

    /// Copies a picture template loaded by resource name on first use, and destroys each returned picture.
    class ParticlesPoolSurrogate : public IParticlesPool {
    public:
        explicit ParticlesPoolSurrogate(std::string resourcesPath) : _resourcesPath(std::move(resourcesPath)) {}
        /// Logs and gives nullptr when the resource is missing or holds no graphic.
        UiGraphic* Get(Transform& parent) override;
        void Return(UiGraphic& image) override;

    private:
        std::string _resourcesPath;
        Ref<UiGraphic> _template;
    };

    /// Pictures flown for an amount: one per unit below 15, else a hundredth (bucks) or a tenth (tickets) held to
    /// 15..30.
    static int GetParticlesCountFor(int value, Currencies type);

    /// The pool of currencyType flies GetParticlesCountFor(currencyAmount) pictures. Positions are in world space.
    /// firstHitCallback runs when the first arrives, flyEndRepeatFx on every arrival (after firstHitCallback), and
    /// callback after the last, or at once when nothing can fly.
    static void Show(Currencies currencyType, int currencyAmount, UiRect* parent, Vector3 sourcePosition,
                     Vector3 targetPosition, std::optional<float> startingScale = std::nullopt,
                     std::function<void()> firstHitCallback = {}, std::function<void()> flyEndRepeatFx = {},
                     std::function<void()> callback = {});
    /// Flies count pictures of particlesPool under parent; callbacks as above.
    static void Show(int count, UiRect* parent, IParticlesPool* particlesPool, Vector3 sourcePosition,
                     Vector3 targetPosition, std::optional<float> startingScale = std::nullopt,
                     std::function<void()> firstHitCallback = {}, std::function<void()> flyEndRepeatFx = {},
                     std::function<void()> callback = {});

    /// The pool of a currency; nullptr for an unknown one.
    static IParticlesPool* ParticlesPools(Currencies currency);

    static constexpr int DirectCountLimit = 15;
    static constexpr int MinParticles = 15;
    static constexpr int MaxParticles = 30;
    static constexpr float ScatterTime = 0.2f; ///< seconds
    static constexpr float FlightTime = 0.7f; ///< seconds
    static constexpr float StaggerTime = 0.03f; ///< seconds between neighbours' departures
    static constexpr float FadeTime = 0.1f; ///< seconds
    static constexpr float MinScatterRadius = 30; ///< interface units
    static constexpr float MaxScatterRadius = 150; ///< interface units
};
