// The stepped-clock world fixture lands with the engine's core.
