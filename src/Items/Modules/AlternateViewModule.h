#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Items/ItemModule.h"

#include <vector>

/// Other looks a good may be given when it is made: a mesh, a material or both, each with odds against the good's
/// own look, whose weight is 1.
class AlternateViewModule : public ItemModule {
public:
    struct AlternateView {
        Ref<::Mesh> Mesh;
        Ref<::Material> Material;
        float OddsWeight = 1;

        static void Describe(Fields<AlternateView>& fields);
    };

    static void Describe(Fields<AlternateViewModule>& fields);

    int TotalViews() const { return int(_views.size()); }
    /// The index of the view shown; -1 for the good's own look.
    int SelectedView() const { return _selectedView; }
    /// Draws the own look or one of the views by their weights, and shows a drawn view.
    void TrySelectRandomView();
    /// Shows the view at that index; an index outside the views changes nothing.
    void TrySelectView(int view);
    /// Puts the view's mesh and material on the good; a good without a mesh drawer is left as it is.
    void TryApplyView(const AlternateView& view);

protected:
    /// Binds to the good, and gives a copy of a good that showed a view its own mesh back.
    void OnCreate() override;

private:
    std::vector<AlternateView> _views;
    Ref<::Mesh> _originalMesh; ///< the good's own mesh while a view replaces it
    int _selectedView = -1;
};
