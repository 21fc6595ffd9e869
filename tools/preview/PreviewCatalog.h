#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Transform;

/// Something the preview can show: it puts its objects under a stage and is framed by what they draw.
struct PreviewSubject {
    std::string label;
    /// Builds the subject's objects as children of stage, standing on y = 0 or floating about it.
    std::function<void(Transform& stage)> place;
};

/// Finds subjects by name: the engine's test shapes, model recipes in the content folder by name, and recipe files
/// by path. Templates and screens add a finder each.
class PreviewCatalog {
public:
    using Finder = std::function<std::optional<PreviewSubject>(const std::string& name)>;

    explicit PreviewCatalog(std::filesystem::path content);

    void AddFinder(std::string kind, Finder finder);
    /// The first finder's subject for the name; none when no finder knows it.
    std::optional<PreviewSubject> Find(const std::string& name) const;
    /// What a name may be, for the error message.
    std::string Kinds() const;

private:
    std::vector<std::pair<std::string, Finder>> _finders;
    std::map<std::string, std::filesystem::path> _models; ///< recipe files in content/models by file stem
};
