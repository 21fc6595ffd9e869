#include "playtest/strategies/TrashRoomStrategy.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Input/Areas/DragBowArea.h"
#include "Input/Processors/BowDragProcessor.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Item.h"
#include "MiniGames/BaseLevel.h"
#include "MiniGames/TrashRoom/BowInputAction.h"
#include "MiniGames/TrashRoom/TrashRoomTable.h"
#include "playtest/Hands.h"
#include "playtest/PlaytestView.h"

#include <cmath>

namespace {

constexpr float Gravity = 9.81f;
/// World units of the bin's rim above its place.
constexpr float BinRimHeight = 1.26f;

TrashRoomTable* OpenTable() {
    BaseLevel* level = PlaytestView::Level();
    return level ? dynamic_cast<TrashRoomTable*>(level->GetTable()) : nullptr;
}

Item* LoadedGood(const TrashRoomTable& table) {
    for (const Ref<Item>& good : table.Items())
        if (Item* live = good.Get(); live && !live->IsCollected())
            if (const BowInputAction* action = live->TryGetModule<BowInputAction>(); action && action->IsGrabbed)
                return live;
    return nullptr;
}

} // namespace

std::optional<Vector2> TrashRoomStrategy::AimPoint(const TrashRoomTable& table, const Item& loaded) {
    const DragBowArea* sling = table.DragArea();
    const auto bins = table.CustomTargetBoxes();
    const Camera* camera = PlaytestView::PlayCamera();
    const Rigidbody* body = loaded.GetRigidbody();
    if (!sling || bins.empty() || !bins.front() || !camera || !body)
        return std::nullopt;
    const Vector3 start = loaded.GetTransform().Position();
    const Vector3 target = bins.front()->GetTransform().Position() + Vector3(0, BinRimHeight + AimAboveRim, 0);
    const Vector3 up = sling->GetTransform().Rotation() * Vec3::Up;
    const Vector3 right = sling->GetTransform().Rotation() * Vec3::Right;
    // The release launches the good at (pull) x ThrowForce / mass, the pull lying in the kite's plane: so much
    // along its up axis carries it forward and up, so much along its right axis sideways.
    const Vector3 to = target - start;
    const float forward = Dot(to, Normalized(Vector3(up.x, 0, up.z)));
    const float upAlong = Magnitude(Vector3(up.x, 0, up.z));
    const float rise = up.y / upAlong * forward - to.y;
    if (rise <= 0 || upAlong <= 0)
        return std::nullopt;
    const float time = std::sqrt(2 * rise / Gravity);
    const float perMass = BowDragProcessor::ThrowForce / body->Mass();
    const float alongUp = forward / (upAlong * perMass * time);
    const float sideways = Dot(to, right) / (perMass * time);
    const Vector3 release = start - up * alongUp - right * sideways;
    return PlaytestView::PointOf(release, *camera);
}

size_t TrashRoomStrategy::Play(std::span<const PlaytestGood> wanted, bool, Hands& hands) {
    TrashRoomTable* table = OpenTable();
    if (!table)
        return 0;
    if (Item* loaded = LoadedGood(*table)) {
        const Camera* camera = PlaytestView::PlayCamera();
        const std::optional<Vector2> from =
            camera ? PlaytestView::PointOf(loaded->GetTransform().Position(), *camera) : std::nullopt;
        const std::optional<Vector2> to = AimPoint(*table, *loaded);
        if (!from || !to)
            return 0;
        hands.Drag(*from, *to, PullFrames, PullHold);
        hands.Wait(FlightFrames);
        return 0;
    }
    if (wanted.empty())
        return 0;
    // Any good counts for the bin, so the player loads any that rests in view, taking them in turns so that one it
    // cannot reach under the others does not hold it up; one still rolling or on its way back is passed over.
    const Camera* camera = PlaytestView::PlayCamera();
    std::vector<std::pair<Vector2, const Item*>> resting;
    for (const Ref<Item>& entry : table->Items()) {
        const Item* good = entry.Get();
        const Rigidbody* body = good ? good->GetRigidbody() : nullptr;
        if (!good || !camera || !body || good->IsCollected() || body->IsKinematic() ||
            Magnitude(body->Velocity()) > RestingSpeed)
            continue;
        // A person taps what shows of the good, above the crate's rim, rather than the point it rests on.
        if (std::optional<Vector2> top =
                PlaytestView::PointOf(good->GetTransform().Position() + Vector3(0, TapAbove, 0), *camera))
            resting.emplace_back(*top, good);
    }
    if (resting.empty()) {
        hands.Wait(Hands::TapFrames);
        return 0;
    }
    hands.Tap(resting[_turn++ % resting.size()].first);
    hands.Wait(LoadFrames);
    return 0;
}
