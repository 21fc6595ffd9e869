#include "Host/TypeNameHelper.h"

#include "Engine/Core/Object.h"

namespace Pallix::TypeNameHelper {

std::string GetTypeDisplayName(std::type_index type, bool fullName) {
    std::string name = TypeName(type);
    if (fullName)
        return name;
    // The qualifier ends at the last "::" outside any template argument list.
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name.compare(i, 2, "::") == 0)
            start = i + 2;
    }
    return name.substr(start);
}

} // namespace Pallix::TypeNameHelper
