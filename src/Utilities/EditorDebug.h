#pragma once

namespace Quib {

/// Messages meant only for the designers' tools. The game has no such tools, so every call does nothing; they stay so
/// that code written for the tools reads the same.
namespace EditorDebug {

template <class Message>
void Log(const Message&) {}
template <class Message>
void LogWarning(const Message&) {}
template <class Message>
void LogError(const Message&) {}

} // namespace EditorDebug

} // namespace Quib
