#pragma once

#include "Engine/Math/Vector.h"
#include "Framework/Singletons/Singleton.h"

class Camera;
class Canvas;
class ClickTutorial;
class SlideTutorial;
class TutorialRectHoleShade;
class UiRect;

/// The tutorial canvas and its three hints: the tap hint, the slide hint and the hole shade. Converts points of the
/// game world and of the heads-up display into points of its surface.
class TutorialController : public ZorvTools::Singleton<TutorialController> {
public:
    static void Describe(Fields<TutorialController>& fields);

    Canvas* GetCanvas() const { return _canvas.Get(); }
    /// The canvas's own rectangle, whose centre the hints are placed from.
    UiRect* Surface() const { return _surface.Get(); }
    TutorialRectHoleShade* RectHoleShade() const { return _rectHoleShade.Get(); }
    ClickTutorial* GetClickTutorial() const { return _clickTutorial.Get(); }
    SlideTutorial* GetSlideTutorial() const { return _slideTutorial.Get(); }

    void HideAll();

    /// point seen through sourceCamera, as a local point of surface seen through canvas's camera; (0, 0) when the
    /// screen point does not meet the surface.
    static Vector2 WorldToSurfacePoint(Vector3 point, const Camera& sourceCamera, const Canvas& canvas,
                                       const UiRect& surface);
    /// A point of the game world through the play camera, onto surface or else the controller's own.
    static Vector2 GameSpaceToSurfacePoint(Vector3 point, const UiRect* surface = nullptr);
    /// A point of the heads-up display's world through its canvas's camera, onto surface or else the controller's.
    static Vector2 UiToSurfacePoint(Vector3 point, const UiRect* surface = nullptr);

protected:
    void OnCreate() override;
    void OnDestroy() override { Singleton::OnDestroy(); }

private:
    static Vector2 ToSurface(Vector3 point, const Camera* sourceCamera, const UiRect* surface);

    Ref<Canvas> _canvas;
    Ref<TutorialRectHoleShade> _rectHoleShade;
    Ref<ClickTutorial> _clickTutorial;
    Ref<SlideTutorial> _slideTutorial;
    Ref<UiRect> _surface;
};
