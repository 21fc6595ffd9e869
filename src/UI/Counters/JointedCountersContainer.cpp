/*
 * Makes one counter for a box and places it by carrying a point over the box from the world to the
 * screen and back into the container's rectangle. The position is computed once, during Init. If a
 * camera, the rectangle or the conversion is missing, the counter is still added but stays where
 * it was created.
 */
#include "UI/Counters/JointedCountersContainer.h"

#include "Framework/UI/UiCamera.h"
#include "Items/Boxes/TargetBox.h"
#include "Managers/GameCamera.h"

REGISTER_COMPONENT(JointedCountersContainer, CountersContainerWithBackground);

void JointedCountersContainer::Describe(Fields<JointedCountersContainer>& fields) {
    fields.Add("_gameCamera", &JointedCountersContainer::_gameCamera);
}

void JointedCountersContainer::OnCreate() {
    // A camera already linked is kept; the game camera only fills a gap.
    if (!_gameCamera)
        if (GameCamera* game = GameCamera::Instance())
            _gameCamera = game->GetCamera();
}

void JointedCountersContainer::Init(TargetBox& box, int order) {
    TargetCounterBase& counter = CreateCounter(box, order);
    const Camera* camera = _gameCamera.Get();
    auto* rect = dynamic_cast<UiRect*>(&GetTransform());
    if (camera && rect) {
        const Vector3 over = box.GetTransform().Position() + box.CounterOffset();
        const Vector2 screen(camera->WorldToScreen(over));
        const ZorvTools::UiCamera* ui = ZorvTools::UiCamera::Instance();
        const Camera* uiCamera = ui ? ui->GetCamera().Get() : nullptr;
        const std::optional<Vector2> local =
            uiCamera ? rect->ScreenToLocal(screen, *uiCamera) : rect->ScreenToLocal(screen);
        if (local) {
            // The point goes through world space because the counter's parent may be a separate
            // root, not this rectangle.
            const Vector3 world = rect->TransformPoint(Vector3(*local, 0));
            counter.GetTransform().SetPosition(world);
            Vector3 position = counter.GetTransform().LocalPosition();
            // Flattens the depth so that the counter lies in its parent's plane.
            position.z = 0;
            counter.GetTransform().SetLocalPosition(position);
        }
    }
    Append(counter);
}
