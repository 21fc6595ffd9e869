#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "Utilities/Components/ColorScheme.h"
#include "Utilities/UI/GraphicCollection.h"

#include <vector>

namespace Quib::UI {

/// Paints groups of interface graphics from a colour scheme: group i takes colour i.
class ColorSchemeComponent : public Component {
public:
    static void Describe(Fields<ColorSchemeComponent>& fields);

    Ref<::ColorScheme> GetColorScheme() const { return _colorScheme; }
    /// Stores the scheme and repaints.
    void SetColorScheme(Ref<::ColorScheme> scheme);
    /// Stores the scheme without repainting.
    void SetColorSchemeWithoutRefresh(Ref<::ColorScheme> scheme) { _colorScheme = scheme; }
    /// Repaints every group; nothing without a scheme.
    void Refresh();
    /// Paints group i with scheme colour i when the scheme has it.
    void RefreshColor(int i);
    /// The colour of group i's first graphic; white when the group or the graphic is missing.
    Color GetGraphicColor(int i) const;
    /// Paints every existing graphic of group i.
    void SetGraphicsColor(int i, const Color& color);
    int GroupCount() const { return int(_graphic.size()); }
    /// Designer content: the groups in scheme order.
    void SetGroups(std::vector<GraphicCollection> groups) { _graphic = std::move(groups); }

protected:
    void OnCreate() override;

private:
    std::vector<GraphicCollection> _graphic;
    Ref<::ColorScheme> _colorScheme;
};

} // namespace Quib::UI
