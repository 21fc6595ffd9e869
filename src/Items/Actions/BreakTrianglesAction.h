#pragma once

#include "Items/Actions/BreakBaseAction.h"

/// Bursts its good's mesh into flying triangles, once.
class BreakTrianglesAction : public BreakBaseAction {
public:
    bool Break() override;
};
