#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Graphics/UiMesh.h"
#include "Engine/Ui/UiRect.h"

class Camera;
class Canvas;

/// Decides, for a component on a graphic's object or an ancestor, whether a touch at a screen point counts.
class IHitFilter {
public:
    virtual ~IHitFilter() = default;
    /// screenPoint in game-screen pixels; camera is the canvas's view (a template camera for the overlay).
    virtual bool AcceptsHit(Vector2 screenPoint, const Camera& camera) = 0;
};

/// Anything a canvas draws: quads built in the object's own space from its rectangle, tinted by a colour. Subclasses
/// build their own quads in BuildMesh; the quads are kept until SetDirty. A graphic takes touches over its rectangle
/// (whatever its alpha) unless switched off; subclasses and hit filters may refuse some points.
class UiGraphic : public Component, public IRectListener {
public:
    static void Describe(Fields<UiGraphic>& fields);

    /// RGBA in gamma space, multiplied into every vertex.
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    /// A passing tint multiplied in at drawing, as pressables show their state; it leaves GetColor alone.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }
    /// Whether touches find this graphic (and so stop at it).
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }
    /// The graphic's own material: its main colour tints and its main texture stands in for a missing one.
    Ref<Material> GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material);

    /// The object's rectangle transform.
    UiRect& Frame() const;
    /// The nearest canvas above, or nullptr.
    Canvas* GetCanvas() const;
    /// The quads in the object's space, rebuilt first when dirty.
    const UiMesh& Mesh();
    /// The texture the quads sample; empty for plain colour.
    virtual Ref<Texture> DrawnTexture() const;
    /// Rebuilds the quads before they are next used.
    void SetDirty() { _dirty = true; }
    /// Whether a point of the rectangle, in the object's own space, takes a touch.
    virtual bool AcceptsHitAt(Vector2 localPoint) { return true; }

    void OnRectChanged() override { SetDirty(); }

protected:
    void OnCreate() override;
    /// Fills the quads, in the object's space, untinted: the colour is multiplied in afterwards. The default is one
    /// white rectangle over the whole frame.
    virtual void BuildMesh(UiMesh& mesh);
    /// False for a graphic that colours its quads itself in BuildMesh.
    virtual bool TintsMesh() const { return true; }
    /// True when the kept quads no longer fit, as text drawn for another screen size; checked before each use.
    virtual bool IsStale() const { return false; }

private:
    Color _color = Color::White;
    Color _stateTint = Color::White;
    bool _takesTouches = true;
    Ref<Material> _material;
    UiMesh _mesh;
    bool _dirty = true;
};
