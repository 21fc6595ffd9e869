#pragma once

namespace Pallix::Ioc {

/// How long a resolved service lives: one for the container, one per scope, or a new one per request.
enum class ServiceLifetime { Singleton = 0, Scoped = 1, Transient = 2 };

/// How a service is bound to an abstraction; an exclusive binding keeps every other service off it.
enum class ServiceBindingOptions { None = 0, Exclusive = 1, Default = None };

/// How the container guards itself; only use from several threads is built.
enum class ServiceContainerMode { RuntimeMultiThread = 0 };

} // namespace Pallix::Ioc
