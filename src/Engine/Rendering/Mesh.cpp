/*
 * Keeps a mesh's vertex lists together with the box and version derived from them. Each setter
 * replaces its data and then runs Changed, which measures the box and raises the version. Only
 * SetData checks consistency, so callers who alter the vertex count through the single setters
 * must bring the other lists into step themselves.
 */
#include "Engine/Rendering/Mesh.h"

#include <stdexcept>

Mesh::Mesh(MeshData data, std::string name) {
    SetName(std::move(name));
    SetData(std::move(data));
}

void Mesh::SetData(MeshData data) {
    // Checked before the move, so a throw leaves the old data, box and version untouched.
    if (!data.IsConsistent())
        throw std::invalid_argument(
            fmt::format("mesh '{}': attribute lists or indices do not match the vertices", Name()));
    _data = std::move(data);
    Changed();
}

void Mesh::SetPositions(std::vector<glm::vec3> positions) {
    _data.positions = std::move(positions);
    Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    _data.normals = std::move(normals);
    Changed();
}

void Mesh::SetColors(std::vector<glm::vec4> colors) {
    _data.colors = std::move(colors);
    Changed();
}

void Mesh::SetUvs(std::vector<glm::vec2> uvs) {
    _data.uvs = std::move(uvs);
    Changed();
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices) {
    _data.indices = std::move(indices);
    Changed();
}

void Mesh::RecomputeNormals() {
    _data.RecomputeNormals();
    Changed();
}

void Mesh::Changed() {
    _bounds = _data.Bounds();
    ++_version;
}
