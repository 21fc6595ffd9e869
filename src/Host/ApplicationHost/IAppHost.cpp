#include "Host/ApplicationHost/IAppHost.h"

#include "Host/TypeNameHelper.h"

namespace Pallix {

std::string IAppHostModule::ToString() const {
    return TypeNameHelper::GetTypeDisplayName(typeid(*this));
}

} // namespace Pallix
