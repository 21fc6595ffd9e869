#pragma once

#include <functional>
#include <string>
#include <vector>

class SceneObject;
class Transform;

/// Something the preview can show: it makes its objects and is framed by what they draw.
struct PreviewSubject {
    std::string label; ///< under its picture: the short name
    std::string name; ///< printed with its counts: the full name
    /// A scene brings its own floor and light; everything else stands on the preview's floor under its light.
    bool isScene = false;
    /// Makes the subject's objects under holder, or as roots that the sheet then moves under it, and gives the roots.
    std::function<std::vector<SceneObject*>(Transform& holder)> place;
};

/// Finds subjects by name: the engine's test shapes; templates, scenes and models of the content folder by full or
/// short name (a template before a scene before a model of the same short name); a folder of the content folder
/// ("models", "templates/items") for everything in it; and recipe files by path.
class PreviewCatalog {
public:
    /// The subjects a name gives, in order; none when nothing knows it. Throws ContentError when a content name
    /// is ambiguous.
    std::vector<PreviewSubject> Find(const std::string& name) const;
    /// What a name may be, for the error message.
    static std::string Kinds();
};
