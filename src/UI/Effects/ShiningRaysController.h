#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Framework/UI/RaysImage.h"

/// Turns a sun-burst of rays and makes two light spots, one behind and one in front, flicker in size.
class ShiningRaysController : public Component {
public:
    static void Describe(Fields<ShiningRaysController>& fields);

    ZorvTools::UI::RaysImage* RaysImage() const { return _raysImage.Get(); }
    Color RaysColor() const { return _raysImage->GetColor(); }
    void SetRaysColor(Color color) { _raysImage->SetColor(color); }
    Color BackgroundSpotColor() const { return _backgroundSpot->GetColor(); }
    void SetBackgroundSpotColor(Color color) { _backgroundSpot->SetColor(color); }
    Color ForegroundSpotColor() const { return _foregroundSpot->GetColor(); }
    void SetForegroundSpotColor(Color color) { _foregroundSpot->SetColor(color); }
    float SpotMinScale() const { return _spotMinScale; }
    void SetSpotMinScale(float scale) { _spotMinScale = scale; }
    float SpotMaxScale() const { return _spotMaxScale; }
    void SetSpotMaxScale(float scale) { _spotMaxScale = scale; }
    /// Degrees per second.
    float RaysRotationSpeed() const { return _raysRotationSpeed; }
    void SetRaysRotationSpeed(float speed) { _raysRotationSpeed = speed; }

    /// Draws the rays above their siblings.
    void MoveRaysOnTop();
    /// Draws the rays below their siblings.
    void MoveRaysOnBack();

    static constexpr float MinFlickerTime = 0.1f; ///< seconds
    static constexpr float MaxFlickerTime = 0.3f; ///< seconds

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Rotate();
    Routine Flicker();

    Ref<ZorvTools::UI::RaysImage> _raysImage;
    Ref<UiGraphic> _backgroundSpot;
    Ref<UiGraphic> _foregroundSpot;
    float _spotMinScale = 0.95f;
    float _spotMaxScale = 1.05f;
    float _raysRotationSpeed = 30;
    bool _raysOnTop = false;
    RoutineHandle _rotation;
    RoutineHandle _flicker;
};
