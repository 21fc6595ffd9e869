/*
 * Sends pictures of a currency from a source to a target. The amount is turned into a number of
 * pictures, and each comes from a pool, scatters around the source, waits its turn and flies along
 * an arc while fading in and out. On arrival it goes back to the pool and the caller's callbacks
 * run. Tweens are tagged with the picture's transform, so arrival can end what is left of them.
 */
#include "UI/Effects/FlyingCurrencyFx.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/RunState.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "UI/Fades/UiFades.h"

#include <cmath>
#include <map>
#include <numbers>

namespace {

constexpr float MinStartScale = 0.6f;
constexpr float MaxStartScale = 1.0f;
constexpr float ScaleTolerance = 0.01f;
/// Shares of the flight's length by which a flight bends aside.
constexpr float MinBend = 0.03f;
constexpr float MaxBend = 0.3f;
/// Seconds a picture stays opaque after fading in, besides its stagger.
constexpr float VisibleTime = 0.75f;

// A currency without an entry here has no pool, and Show then goes straight to its final callback.
struct Pools {
    std::map<Currencies, std::unique_ptr<FlyingCurrencyFx::IParticlesPool>> byCurrency;
    Pools() {
        byCurrency[Currencies::Bucks] = std::make_unique<FlyingCurrencyFx::ParticlesPoolSurrogate>("MoneyParticleItem");
        byCurrency[Currencies::Tickets] =
            std::make_unique<FlyingCurrencyFx::ParticlesPoolSurrogate>("TicketsParticleItem");
    }
};

/// Templates belong to a world, so the loaded pictures are forgotten with it.
RunStatic<Pools>& SharedPools() {
    static RunStatic<Pools> pools;
    return pools;
}

// The callbacks are optional, and calling an empty std::function throws.
void Run(const std::function<void()>& action) {
    if (action)
        action();
}

} // namespace

UiGraphic* FlyingCurrencyFx::ParticlesPoolSurrogate::Get(Transform& parent) {
    // The template is loaded on first use and kept. A failed load leaves it empty, so the next
    // call tries again and logs again.
    if (!_template) {
        if (Resources::Exists(_resourcesPath))
            _template = Resources::Template(_resourcesPath).GetComponent<UiGraphic>();
        if (!_template) {
            Log::Error("Failed to load resource at path '{}'", _resourcesPath);
            return nullptr;
        }
    }
    ClonePlacement placement;
    placement.parent = &parent;
    return &World::Current().Clone(*_template, placement);
}

// Nothing is kept for reuse: the picture is destroyed, and each Get clones a new one.
void FlyingCurrencyFx::ParticlesPoolSurrogate::Return(UiGraphic& image) {
    Destroy(image.Owner());
}

int FlyingCurrencyFx::GetParticlesCountFor(int value, Currencies type) {
    if (value < DirectCountLimit)
        return std::max(value, 0);
    // One picture stands for 100 Bucks or for 10 of another currency, before clamping: 1500 Bucks
    // and 150 Tickets both give 15. Amounts below DirectCountLimit get one picture each, and
    // negative ones none.
    const int n = value / (type == Currencies::Bucks ? 100 : 10);
    return std::clamp(n, MinParticles, MaxParticles);
}

FlyingCurrencyFx::IParticlesPool* FlyingCurrencyFx::ParticlesPools(Currencies currency) {
    auto& pools = SharedPools()->byCurrency;
    auto found = pools.find(currency);
    return found == pools.end() ? nullptr : found->second.get();
}

void FlyingCurrencyFx::Show(Currencies currencyType, int currencyAmount, UiRect* parent, Vector3 sourcePosition,
                            Vector3 targetPosition, std::optional<float> startingScale,
                            std::function<void()> firstHitCallback, std::function<void()> flyEndRepeatFx,
                            std::function<void()> callback) {
    Show(GetParticlesCountFor(currencyAmount, currencyType), parent, ParticlesPools(currencyType), sourcePosition,
         targetPosition, startingScale, std::move(firstHitCallback), std::move(flyEndRepeatFx), std::move(callback));
}

void FlyingCurrencyFx::Show(int count, UiRect* parent, IParticlesPool* particlesPool, Vector3 sourcePosition,
                            Vector3 targetPosition, std::optional<float> startingScale,
                            std::function<void()> firstHitCallback, std::function<void()> flyEndRepeatFx,
                            std::function<void()> callback) {
    // With nothing to fly the final callback still runs, at once, so a caller waiting for it goes
    // on. The other two do not run.
    if (!parent || count <= 0 || !particlesPool) {
        Run(callback);
        return;
    }
    Random& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        UiGraphic* image = particlesPool->Get(parent->GetTransform());
        // Pictures already launched fly on, but none of them is the last, so the final callback
        // runs just this once. If the third of five fails, the first two still land and report
        // their hits.
        if (!image) {
            Run(callback);
            return;
        }
        Transform& transform = image->GetTransform();
        transform.SetPosition(sourcePosition);
        // A random point around the source: angle 0 lies straight up at the radius, a quarter turn
        // lies to the right.
        const float radius = random.Range(MinScatterRadius, MaxScatterRadius);
        const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
        const Vector3 scatter = sourcePosition + Vector3(radius * std::sin(angle), radius * std::cos(angle), 0);
        // Pictures scatter together and then leave one after another: the first waits 0, the third
        // 2 * StaggerTime.
        const float stagger = i * StaggerTime;
        // Pictures scattered to the right get the opposite sign to the others, so the two sides
        // bend differently.
        const float arcDirection = scatter.x > sourcePosition.x ? -1.0f : 1.0f;
        // The bend is a share of the flight, so that the arc shows at any scale of the interface.
        const float bend = random.Range(MinBend, MaxBend) * glm::length(Vector2(targetPosition - scatter));

        // One arrival step, so that killing the picture's own tweens cannot cut the callbacks after it.
        const bool first = i == 0;
        const bool last = i == count - 1;
        Ref<UiGraphic> arrived = image;
        // The step runs after Show has returned, so it holds its own copies of the callbacks. The
        // pool is held as a plain pointer and must outlive the flights.
        auto arrive = [arrived, particlesPool, first, last, firstHitCallback, flyEndRepeatFx, callback] {
            if (first)
                Run(firstHitCallback);
            if (UiGraphic* live = arrived.Get()) {
                // The fade may still be running and writes to the picture, so it is ended before
                // the pool destroys it.
                Tweens::Kill(&live->GetTransform());
                particlesPool->Return(*live);
            }
            // With a single picture all three callbacks run here in order: first hit, repeat,
            // final.
            Run(flyEndRepeatFx);
            if (last)
                Run(callback);
        };
        Sequence::Create()
            .Append(TweenPosition(transform, scatter, ScatterTime).SetEase(Ease::OutExpo))
            .AppendInterval(stagger)
            .Append(ZorvTools::Extensions::DOFlyTo(transform, targetPosition, FlightTime, arcDirection, bend)
                        .SetEase(Ease::InOutQuad))
            .AppendCallback(std::move(arrive))
            .SetTarget(&transform)
            .SetId(&transform);

        // Starts unseen and white, replacing any tint of the template; the fade below brings the
        // alpha up.
        image->SetColor(Color{1, 1, 1, 0});
        // Runs beside the flight. The stagger is added to the opaque time, so each picture fades
        // out at the same point of its own flight: a stagger of 0.2 keeps it opaque for 0.95 s.
        Sequence::Create()
            .Append(FadeGraphic(*image, 1.0f, FadeTime))
            .AppendInterval(stagger + VisibleTime)
            .Append(FadeGraphic(*image, 0.0f, FadeTime))
            .SetTarget(&transform)
            .SetId(&transform);

        // The random scale is drawn even when startingScale is given, so the shared generator
        // moves on the same way in both cases.
        const float scale = startingScale.value_or(random.Range(MinStartScale, MaxStartScale));
        // A scale of 0.6 grows to 1 during the flight, starting when the picture leaves its
        // scatter point. One within 0.01 of 1 is not applied, and the picture keeps the scale it
        // was cloned with.
        if (std::abs(scale - 1.0f) > ScaleTolerance) {
            transform.SetLocalScale(Vector3(scale));
            TweenScale(transform, 1.0f, FlightTime).SetEase(Ease::InSine).SetDelay(stagger + ScatterTime);
        }
    }
}
