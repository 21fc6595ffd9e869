#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

/// One of a shape's own axes.
enum class ShapeAxis { X, Y, Z };

/// A box with rounded edges, centred on its origin.
struct BoxShape {
    glm::vec3 size{1.0f}; ///< full extents
    float round = -1.0f; ///< edge radius; negative picks a fifth of the smallest side, 0 leaves sharp edges
};

/// An ellipsoid centred on its origin.
struct EllipsoidShape {
    glm::vec3 size{1.0f}; ///< full diameters
};

/// A capsule along y, centred on its origin; its caps are as round as its x width allows.
struct CapsuleShape {
    glm::vec3 size{0.3f, 1.0f, 0.3f}; ///< full extents, y being the whole length with caps
};

/// A cone along y with its base at -y, centred on its origin; a top above 0 cuts it into a frustum.
struct ConeShape {
    glm::vec3 size{1.0f}; ///< base diameters in x and z, height in y
    float top = 0.0f; ///< top radius as a fraction of the base radius, 0..1
    float tipRound = 0.0f; ///< radius of the rounding at the tip or top rim
    float baseRound = 0.0f; ///< radius of the rounding at the base rim
};

/// A ring lying in the xz plane, centred on its origin.
struct TorusShape {
    float radius = 0.35f; ///< from the centre to the middle of the tube
    float tube = 0.15f; ///< radius of the tube
};

/// A smooth profile turned about y; points are (distance from the axis, height), ends on the axis close the surface.
struct LatheShape {
    std::vector<glm::vec2> profile;
};

/// A closed outline in the xy plane extruded along z, centred in depth, with rounded front and back edges.
struct ExtrudeShape {
    std::vector<glm::vec2> outline;
    float depth = 0.1f; ///< along z
    float bevel = 0.02f; ///< radius of the rounded edges, at most half the depth
    bool smooth = true; ///< a smooth curve through the points, or a polygon with `round` corners
    float round = 0.0f; ///< corner radius of a polygon outline
};

/// A tube along a smooth curve through points.
struct TubeShape {
    std::vector<glm::vec3> points;
    std::vector<float> radii{0.05f}; ///< one for the whole tube, or one for each point
    std::vector<glm::vec2> section; ///< closed smooth cross-section scaled by the radius; empty for a circle
    bool closed = false; ///< joins the last point back to the first
    bool roundEnds = true; ///< domed ends of an open tube, or flat ones
};

using ShapeForm =
    std::variant<BoxShape, EllipsoidShape, CapsuleShape, ConeShape, TorusShape, LatheShape, ExtrudeShape, TubeShape>;

/// Colours spread along one of the shape's axes before it is deformed or posed.
struct ShapeGradient {
    ShapeAxis along = ShapeAxis::Y;
    std::vector<glm::vec4> colors; ///< at least one
    std::vector<float> stops; ///< 0..1 for each colour, rising; empty spaces them evenly
    std::optional<glm::vec2> range; ///< span in shape units that 0..1 covers; absent uses the shape's extent
};

/// Scales the cross-section linearly from `from` at the low end of an axis to `to` at the high end.
struct ShapeTaper {
    ShapeAxis along = ShapeAxis::Y;
    float from = 1.0f;
    float to = 1.0f;
};

/// Turns the cross-section about an axis in proportion to the distance along it.
struct ShapeTwist {
    ShapeAxis along = ShapeAxis::Y;
    float angle = 0.0f; ///< degrees over the shape's whole extent
};

/// Pushes the surface along one axis in a wave that runs round another.
struct ShapeWave {
    ShapeAxis along = ShapeAxis::Y;
    ShapeAxis around = ShapeAxis::Y;
    int count = 6; ///< waves in a full turn
    float amount = 0.02f; ///< height of a crest in shape units
    float phase = 0.0f; ///< degrees
};

/// Curves an axis toward another; the shape's origin stays put.
struct ShapeBend {
    ShapeAxis along = ShapeAxis::Y;
    ShapeAxis toward = ShapeAxis::X;
    float angle = 0.0f; ///< degrees over the shape's whole extent
};

/// Copies a posed shape round an axis of the model or along a line.
struct ShapeRepeat {
    int count = 1; ///< copies including the original
    bool round = true;
    ShapeAxis around = ShapeAxis::Y;
    float stepAngle = 0.0f; ///< degrees between neighbours; 0 spaces them over a full turn
    glm::vec3 center{0.0f}; ///< a point on the axis, in model space
    glm::vec3 stepOffset{0.0f}; ///< between neighbours along a line, in model space
};

/// Places copies of a shape on the surface of another: each copy's y axis follows the surface normal and it
/// spins at random about it, and its own pose is applied in that frame.
struct ShapeScatter {
    std::string on; ///< name of the shape to cover; it is built first
    int count = 10;
    std::uint32_t seed = 1;
    glm::vec3 facing{0.0f, 1.0f, 0.0f}; ///< model-space direction the surface must face
    float within = 180.0f; ///< degrees between the surface normal and `facing`
    float spacing = 0.0f; ///< smallest distance between two copies; copies that do not fit are dropped
    glm::vec2 scale{1.0f}; ///< random uniform scale range
    std::vector<glm::vec4> colors; ///< a random one for each copy; empty keeps the shape's colour
};

/// One shape of a model with its pose, colour and modifiers. Modifiers apply in a fixed order: taper, twist,
/// wave, bend in the shape's own space, then the pose, then scatter, repeat and mirror in model space.
struct ModelShape {
    std::string name; ///< optional; what a scatter refers to
    ShapeForm form;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f}; ///< Euler degrees, applied z, then x, then y
    glm::vec3 scale{1.0f};
    glm::vec4 color{1.0f}; ///< used without a gradient
    std::optional<ShapeGradient> gradient;
    std::optional<ShapeTaper> taper;
    std::optional<ShapeTwist> twist;
    std::optional<ShapeWave> wave;
    std::optional<ShapeBend> bend;
    std::optional<ShapeScatter> scatter;
    std::optional<ShapeRepeat> repeat;
    std::optional<ShapeAxis> mirror; ///< adds a copy reflected through the model's plane across this axis
    float detail = 1.0f; ///< multiplies the model's detail for this shape
    /// An undeformed box that hides what lies behind it: cameras may leave out whatever its flat faces cover.
    bool occludes = false;
};

/// Shapes merged into one smooth-shaded mesh with vertex colours.
struct ModelRecipe {
    std::vector<ModelShape> shapes;
    int triangles = 600; ///< budget that picks the detail; 0 builds at `detail` as it is
    float detail = 1.0f; ///< 1 keeps the surface within about 1/250 of the model's size of the true shape
};
