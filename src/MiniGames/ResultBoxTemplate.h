#pragma once

#include <cstdint>

class TargetBox;
class Transform;

/// The catalogue's result boxes that level kinds hand the order over in.
enum class ResultBoxTemplate : int32_t { Bag, CandiesBox };

/// A copy of the catalogue's box under boxesRoot at the result boxes' waiting place. Throws std::logic_error when
/// the catalogue is not loaded or lacks the box.
TargetBox& CloneResultBox(ResultBoxTemplate kind, Transform& boxesRoot);
