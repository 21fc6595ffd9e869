/*
 * Converts world points to local points of the tutorial surface in two steps: a source camera
 * projects the point to the screen, then the surface's rectangle maps the screen point into its
 * own space. The game and interface versions differ only in the source camera and meet in
 * ToSurface, which checks that all the needed objects exist. HideAll hides whichever hints are
 * assigned.
 */
#include "UI/Tutorials/TutorialController.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/UI/HudManager.h"
#include "Items/Services/IPlayCamera.h"
#include "UI/Tutorials/ClickTutorial.h"
#include "UI/Tutorials/SlideTutorial.h"
#include "UI/Tutorials/TutorialRectHoleShade.h"

REGISTER_COMPONENT(ZorvTools::Singleton<TutorialController>, Component);
REGISTER_COMPONENT(TutorialController, ZorvTools::Singleton<TutorialController>);

void TutorialController::Describe(Fields<TutorialController>& fields) {
    fields.Add("_canvas", &TutorialController::_canvas);
    fields.Add("_rectHoleShade", &TutorialController::_rectHoleShade);
    fields.Add("_clickTutorial", &TutorialController::_clickTutorial);
    fields.Add("_slideTutorial", &TutorialController::_slideTutorial);
}

void TutorialController::OnCreate() {
    // ToSurface falls back to this rectangle when the caller gives none, so before this runs such
    // conversions return (0, 0).
    _surface = &UiRect::Ensure(Owner());
}

void TutorialController::HideAll() {
    if (TutorialRectHoleShade* shade = _rectHoleShade.Get())
        shade->Hide();
    if (ClickTutorial* click = _clickTutorial.Get())
        click->Hide();
    if (SlideTutorial* slide = _slideTutorial.Get())
        slide->Hide();
}

Vector2 TutorialController::WorldToSurfacePoint(Vector3 point, const Camera& sourceCamera, const Canvas& canvas,
                                                const UiRect& surface) {
    Vector3 screen = sourceCamera.WorldToScreen(point);
    const Camera* canvasCamera = canvas.ViewCamera();
    // A canvas without a view camera takes the overload that needs none. The projected depth is
    // dropped in both cases.
    std::optional<Vector2> local =
        canvasCamera ? surface.ScreenToLocal(Vector2(screen), *canvasCamera) : surface.ScreenToLocal(Vector2(screen));
    return local.value_or(Vector2(0.0f));
}

Vector2 TutorialController::GameSpaceToSurfacePoint(Vector3 point, const UiRect* surface) {
    IPlayCamera* playCamera = IPlayCamera::Instance();
    // A missing play camera is passed on as null, which ToSurface turns into (0, 0).
    return ToSurface(point, playCamera ? playCamera->GetCamera() : nullptr, surface);
}

Vector2 TutorialController::UiToSurfacePoint(Vector3 point, const UiRect* surface) {
    ZorvTools::UI::HudManager* hud = ZorvTools::UI::HudManager::Instance();
    Canvas* hudCanvas = hud ? hud->GetCanvas().Get() : nullptr;
    // The camera is null when there is no display, no canvas or no view camera on it; the result
    // is then (0, 0).
    return ToSurface(point, hudCanvas ? hudCanvas->ViewCamera() : nullptr, surface);
}

Vector2 TutorialController::ToSurface(Vector3 point, const Camera* sourceCamera, const UiRect* surface) {
    TutorialController* controller = Instance();
    // The fallback (0, 0) is also an ordinary surface point, so the caller gets no separate sign
    // of failure.
    if (!controller || !sourceCamera || !controller->GetCanvas())
        return Vector2(0.0f);
    // The caller's surface replaces only the rectangle; the controller's canvas still supplies the
    // view camera.
    const UiRect* destination = surface ? surface : controller->Surface();
    if (!destination)
        return Vector2(0.0f);
    return WorldToSurfacePoint(point, *sourceCamera, *controller->GetCanvas(), *destination);
}
