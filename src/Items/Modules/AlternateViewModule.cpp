/*
 * Swaps a good's mesh and material for one of several listed looks, chosen by weighted draw or by
 * index. Both ways of choosing record the index and end in TryApplyView, which saves the good's
 * own mesh before the first replacement. That saved mesh is what OnCreate puts back when a good is
 * created from one that was showing a view.
 */
#include "Items/Modules/AlternateViewModule.h"

#include "Engine/Math/Random.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/SceneObject.h"
#include "Items/Item.h"

REGISTER_COMPONENT(AlternateViewModule, ItemModule);

namespace {

/// The odds weight of the good's own look.
constexpr float OwnLookWeight = 1;

} // namespace

void AlternateViewModule::AlternateView::Describe(Fields<AlternateView>& fields) {
    fields.Add("Mesh", &AlternateView::Mesh);
    fields.Add("Material", &AlternateView::Material);
    fields.Add("OddsWeight", &AlternateView::OddsWeight);
}

void AlternateViewModule::Describe(Fields<AlternateViewModule>& fields) {
    fields.Add("_views", &AlternateViewModule::_views);
    // Has to be listed although nobody edits it: OnCreate of a copied good reads it to know which
    // mesh to restore.
    fields.Hidden("_originalMesh", &AlternateViewModule::_originalMesh);
}

void AlternateViewModule::OnCreate() {
    ItemModule::OnCreate();
    if (!_originalMesh)
        return;
    if (MeshDrawer* drawer = GetComponent<MeshDrawer>())
        drawer->SetMesh(_originalMesh);
    // Cleared so that the next view applied saves the mesh anew.
    _originalMesh = nullptr;
}

// Lays the weights end to end, the own look first, and picks the stretch the draw falls in. With
// views weighing 1 and 2 the draw runs from 0 to 4: below 1 keeps the present look, up to 2 takes
// view 0, and up to 4 takes view 1.
void AlternateViewModule::TrySelectRandomView() {
    if (_views.empty())
        return;
    float total = 0;
    for (const AlternateView& view : _views)
        total += view.OddsWeight;
    float draw = Random::Shared().Range(0.0f, total + OwnLookWeight);
    if (draw < OwnLookWeight)
        return;
    float running = OwnLookWeight;
    for (size_t i = 0; i < _views.size(); ++i) {
        running += _views[i].OddsWeight;
        // The upper bound counts as inside, so a draw equal to the full total still lands on the
        // last view.
        if (draw <= running) {
            _selectedView = int(i);
            TryApplyView(_views[i]);
            return;
        }
    }
}

void AlternateViewModule::TrySelectView(int view) {
    if (view < 0 || size_t(view) >= _views.size())
        return;
    _selectedView = view;
    TryApplyView(_views[size_t(view)]);
}

void AlternateViewModule::TryApplyView(const AlternateView& view) {
    MeshDrawer* drawer = GetComponent<MeshDrawer>();
    if (!drawer)
        return;
    if (view.Mesh) {
        // A second view must not take the first view's mesh for the good's own, or copies would start with it.
        if (!_originalMesh)
            _originalMesh = drawer->GetMesh();
        drawer->SetMesh(view.Mesh);
    }
    // The mesh goes to the drawer on this object, but the material prefers the renderer the good
    // names, falling back to that drawer.
    if (view.Material) {
        Item* item = GetItem();
        MeshDrawer* renderer = item && item->MeshRenderer() ? item->MeshRenderer() : drawer;
        renderer->SetSharedMaterial(view.Material);
    }
}
