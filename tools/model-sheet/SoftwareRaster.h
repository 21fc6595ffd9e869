#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/MeshData.h"

/// A lit picture of one mesh drawn on the CPU: a warm key light from the upper left, a cool sky, a gloss
/// highlight and a soft blob shadow on a cream floor. Colours are mixed in linear light.
class SoftwareRaster {
public:
    SoftwareRaster(int width, int height);

    /// Draws the mesh seen from the front, a little from the left and above, framed to fill the picture.
    void Draw(const MeshData& mesh);

    /// The picture shrunk by `factor` in each direction with a box filter, for smooth edges.
    Image Resolve(int factor) const;

private:
    void Background(const glm::vec3& eye, const glm::vec3& groundPoint, float shadowRadius);
    void Triangle(const glm::vec3 (&view)[3], const glm::vec3 (&normal)[3], const glm::vec3 (&albedo)[3],
                  const glm::vec3& viewDirection);

    int _width;
    int _height;
    float _focal = 1.0f;
    std::vector<glm::vec3> _color; ///< linear
    std::vector<float> _depth;
    glm::mat3 _viewRotation{1.0f};
};
