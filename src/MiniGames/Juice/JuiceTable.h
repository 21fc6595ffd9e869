#pragma once

#include "Items/Tables/SingleGeneratorTable.h"

class Camera;

/// The juice bar: one generator of fruits beside the blender, and a close-up of the blender for blending.
class JuiceTable : public SingleGeneratorTable {
public:
    static void Describe(Fields<JuiceTable>& fields);

    /// The camera anchor of the blending close-up.
    Camera* BlenderCamera() const { return _blenderCamera.Get(); }

private:
    Ref<Camera> _blenderCamera;
};
