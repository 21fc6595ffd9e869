/*
 * Draws a mesh into a linear colour buffer with a depth buffer beside it, then shrinks the result
 * to an sRGB image. Draw places the camera, stores the view rotation and focal length that
 * Background and Triangle read, paints the background and then the triangles over it. Background
 * overwrites the whole colour buffer but leaves depth alone, so it has to run before the
 * triangles. Depths are set only by the constructor and by drawn pixels, so one object holds one
 * drawing, and Resolve comes after it.
 */
#include "SoftwareRaster.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float FieldOfView = 0.5f; // radians, vertical
// Points from the mesh toward the eye, which therefore stands on the negative z side.
const glm::vec3 ViewFrom = glm::normalize(glm::vec3(-0.45f, 0.55f, -1.0f));
const glm::vec3 KeyDirection = glm::normalize(glm::vec3(-0.6f, 0.9f, -0.45f)); // toward the light
const glm::vec3 KeyColor(1.0f, 0.9f, 0.76f);
const glm::vec3 SkyColor(0.55f, 0.68f, 0.92f);
const glm::vec3 GroundColor(0.55f, 0.45f, 0.38f);

float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float ToSrgb(float c) {
    // Shading can add up to more than 1; the clamp keeps the later conversion to bytes within 255.
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}
glm::vec3 ToLinear(glm::vec3 c) {
    return {ToLinear(c.x), ToLinear(c.y), ToLinear(c.z)};
}

// Adds wrapped diffuse light, ambient light, a gloss highlight and a rim, all in linear light.
// Gloss and rim are not multiplied by the albedo, so they show on dark surfaces too. KeyDirection
// and toEye must have unit length; n is normalized here because blending corner normals shortens
// them.
glm::vec3 Shade(glm::vec3 n, glm::vec3 toEye, glm::vec3 albedo) {
    n = glm::normalize(n);
    float facing = glm::dot(n, KeyDirection);
    // Lets the light reach a little past the edge: a surface side-on to it (facing 0) still gets
    // 0.2 / 1.2, about 0.17, and the light ends at facing -0.2.
    float diffuse = std::max(0.0f, (facing + 0.2f) / 1.2f);
    glm::vec3 ambient = glm::mix(GroundColor, SkyColor, 0.5f + 0.5f * n.y) * 0.5f;
    glm::vec3 halfway = glm::normalize(KeyDirection + toEye);
    // The last factor keeps the highlight off surfaces turned away from the light, which the
    // wrapped diffuse term still brightens.
    float gloss = std::pow(std::max(0.0f, glm::dot(n, halfway)), 70.0f) * 0.55f * (facing > 0.0f ? 1.0f : 0.0f);
    float rim = std::pow(1.0f - std::max(0.0f, glm::dot(n, toEye)), 3.0f) * 0.12f;
    return albedo * (KeyColor * 1.6f * diffuse + ambient) + KeyColor * gloss + SkyColor * rim;
}

} // namespace

SoftwareRaster::SoftwareRaster(int width, int height)
    : _width(width), _height(height), _color(static_cast<std::size_t>(width * height), glm::vec3(0.0f)),
      _depth(static_cast<std::size_t>(width * height), 1e30f) {}

void SoftwareRaster::Draw(const MeshData& mesh) {
    MeshBounds bounds = mesh.Bounds();
    glm::vec3 target = bounds.Center();
    // Half the box diagonal is the radius of a sphere around the whole mesh, so the framing holds
    // from any direction. The floor keeps a mesh of no size from putting the eye on the target.
    float radius = std::max(0.5f * glm::length(bounds.Size()), 1e-3f);
    // At radius / sin(half the angle) the sphere just touches the edges of the view; the 1.02
    // leaves a small margin. A radius of 1 gives a distance of about 4.12.
    float distance = radius / std::sin(0.5f * FieldOfView) * 1.02f;
    glm::vec3 eye = target + ViewFrom * distance;
    glm::vec3 forward = glm::normalize(target - eye);
    glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward));
    glm::vec3 up = glm::cross(forward, right);
    // The three axes are perpendicular and of unit length, so the transpose is the inverse: it
    // turns world directions into x right, y up and z as depth.
    _viewRotation = glm::transpose(glm::mat3(right, up, forward));
    // Focal length in pixels: a height of 960 gives 480 / tan(0.25), about 1880.
    _focal = 0.5f * static_cast<float>(_height) / std::tan(0.5f * FieldOfView);

    Background(eye, {target.x, bounds.min.y, target.z}, std::max(bounds.Size().x, bounds.Size().z) * 0.55f);

    std::vector<glm::vec3> viewPositions(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        viewPositions[i] = _viewRotation * (mesh.positions[i] - eye);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::uint32_t k[3] = {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const glm::vec3& a = mesh.positions[k[0]];
        glm::vec3 face = glm::cross(mesh.positions[k[1]] - a, mesh.positions[k[2]] - a);
        // Skips triangles whose winding turns them away from the eye. Triangles without area give
        // 0 and go too, so the normalize below does not meet a zero vector.
        if (glm::dot(face, eye - a) <= 0.0f)
            continue;
        glm::vec3 p[3], n[3], c[3];
        for (int j = 0; j < 3; ++j) {
            p[j] = viewPositions[k[j]];
            n[j] = mesh.normals.empty() ? glm::normalize(face) : mesh.normals[k[j]];
            // Mesh colours are decoded from sRGB, while the grey used without colours is already
            // linear.
            c[j] = mesh.colors.empty() ? glm::vec3(0.8f) : ToLinear(glm::vec3(mesh.colors[k[j]]));
        }
        Triangle(p, n, c, -forward);
    }
}

void SoftwareRaster::Background(const glm::vec3& eye, const glm::vec3& groundPoint, float shadowRadius) {
    glm::mat3 toWorld = glm::transpose(_viewRotation);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            float fy = static_cast<float>(y) / static_cast<float>(_height);
            glm::vec3 color =
                glm::mix(ToLinear(glm::vec3(1.0f, 0.975f, 0.93f)), ToLinear(glm::vec3(1.0f, 0.93f, 0.83f)), fy);
            // The same projection as in Triangle run backwards; y is flipped because rows count
            // downward. The length of the ray does not matter, as it cancels out in the floor hit.
            glm::vec3 ray = toWorld * glm::vec3(static_cast<float>(x) - 0.5f * static_cast<float>(_width),
                                                0.5f * static_cast<float>(_height) - static_cast<float>(y), _focal);
            // Only rays going down can meet the floor. The eye is above it, so the distance along
            // them is positive.
            if (ray.y < 0.0f) {
                float along = (groundPoint.y - eye.y) / ray.y;
                glm::vec3 hit = eye + ray * along;
                // Moves the shadow toward positive x and z, away from the key light.
                glm::vec2 offset(hit.x - groundPoint.x - shadowRadius * 0.25f,
                                 hit.z - groundPoint.z - shadowRadius * 0.1f);
                float d = glm::length(offset) / shadowRadius;
                // Darkest in the middle, where 55% of the light is left; at one shadow radius
                // about 95% is left.
                color *= 1.0f - 0.45f * std::exp(-d * d * 2.2f);
            }
            _color[static_cast<std::size_t>(y * _width + x)] = color;
        }
}

void SoftwareRaster::Triangle(const glm::vec3 (&view)[3], const glm::vec3 (&normal)[3], const glm::vec3 (&albedo)[3],
                              const glm::vec3& viewDirection) {
    glm::vec2 s[3];
    float inverseDepth[3];
    for (int j = 0; j < 3; ++j) {
        // A triangle with a corner at or behind the eye is dropped whole, not clipped. The
        // distance chosen in Draw keeps the mesh in front.
        if (view[j].z <= 1e-4f)
            return;
        inverseDepth[j] = 1.0f / view[j].z;
        s[j] = {0.5f * static_cast<float>(_width) + view[j].x * inverseDepth[j] * _focal,
                0.5f * static_cast<float>(_height) - view[j].y * inverseDepth[j] * _focal};
    }
    // Twice the signed area. Dividing the weights by it makes them positive inside the triangle
    // for either winding.
    float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[1].y - s[0].y) * (s[2].x - s[0].x);
    if (std::abs(area) < 1e-12f)
        return;
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
    int x1 = std::min(_width - 1, static_cast<int>(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    int y1 = std::min(_height - 1, static_cast<int>(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    glm::mat3 toWorld = glm::transpose(_viewRotation);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            float w0 = ((s[1].x - p.x) * (s[2].y - p.y) - (s[1].y - p.y) * (s[2].x - p.x)) / area;
            float w1 = ((s[2].x - p.x) * (s[0].y - p.y) - (s[2].y - p.y) * (s[0].x - p.x)) / area;
            float w2 = 1.0f - w0 - w1;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f)
                continue;
            // Across the screen 1 / depth changes evenly, but depth and colour do not, so each
            // weight is scaled by its corner's inverse depth. Halfway between depths 2 and 4 the
            // parts are 0.25 and 0.125: the depth is 1 / 0.375, about 2.67, and the nearer corner
            // counts for two thirds.
            float q0 = w0 * inverseDepth[0], q1 = w1 * inverseDepth[1], q2 = w2 * inverseDepth[2];
            float sum = q0 + q1 + q2;
            float depth = 1.0f / sum;
            auto index = static_cast<std::size_t>(y * _width + x);
            // The nearest surface wins; at equal depth the one drawn first stays.
            if (depth >= _depth[index])
                continue;
            _depth[index] = depth;
            glm::vec3 n = (normal[0] * q0 + normal[1] * q1 + normal[2] * q2) / sum;
            glm::vec3 c = (albedo[0] * q0 + albedo[1] * q1 + albedo[2] * q2) / sum;
            glm::vec3 viewPoint = (view[0] * q0 + view[1] * q1 + view[2] * q2) / sum;
            // The eye is the origin of view space, so the reversed direction to the point leads
            // back to it.
            glm::vec3 toEye = glm::length(viewPoint) > 0.0f ? -glm::normalize(toWorld * viewPoint) : viewDirection;
            _color[index] = Shade(n, toEye, c);
        }
}

// Averages before the sRGB curve, so edges blend by light: half black and half white gives 188,
// not 128. The factor must be at least 1; rows and columns left over from the division are
// dropped.
Image SoftwareRaster::Resolve(int factor) const {
    Image image(_width / factor, _height / factor);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            glm::vec3 sum(0.0f);
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i)
                    sum += _color[static_cast<std::size_t>((y * factor + j) * _width + x * factor + i)];
            sum /= static_cast<float>(factor * factor);
            image.SetPixel(x, y,
                           glm::u8vec4(std::lround(ToSrgb(sum.x) * 255.0f), std::lround(ToSrgb(sum.y) * 255.0f),
                                       std::lround(ToSrgb(sum.z) * 255.0f), 255));
        }
    return image;
}
