#pragma once

#include "Engine/Core/Object.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

class Mesh;
class Texture;
class TargetTexture;
struct ShaderInfo;

/// A mesh's vertex and index buffers on the GPU.
struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    uint64_t version = 0;
};

/// A texture on the GPU; a target texture also has the framebuffers that cameras draw into.
struct GpuTexture {
    unsigned texture = 0;
    uint64_t version = 0;
    glm::ivec2 size{0, 0};
    unsigned framebuffer = 0; ///< draws straight into the texture
    unsigned depthBuffer = 0;
    unsigned drawFramebuffer = 0; ///< multisampled, resolved into framebuffer; 0 when not multisampled
    unsigned drawColorBuffer = 0;
    unsigned drawDepthBuffer = 0;
};

/// A linked program and where its uniforms are.
struct GpuProgram {
    unsigned program = 0;
    std::unordered_map<std::string, int> uniforms;
    std::unordered_map<std::string, int> samplerUnits; ///< sampler uniform name to its texture unit

    /// -1 when the program has no such uniform.
    int Uniform(const std::string& name) const;
};

/// The GPU copies of meshes, textures and programs, made on first use, remade when their asset changes, and freed
/// once their asset is gone. Lives only while a context is current; every call needs it.
class GpuResources {
public:
    GpuResources();
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    /// nullptr for a mesh that is empty or whose lists do not match.
    const GpuMesh* MeshFor(const Mesh& mesh);
    /// The texture's GL name; a white pixel for nullptr or an empty picture.
    unsigned TextureFor(const Texture* texture);
    const GpuTexture& TargetFor(const TargetTexture& target);
    /// nullptr when the shader fails to build; the failure is logged once.
    const GpuProgram* ProgramFor(const ShaderInfo& shader, const std::set<std::string>& keywords);

    unsigned WhiteTexture() const { return _white; }
    /// A depth texture of the given size for the key light, with its framebuffer.
    unsigned ShadowFramebuffer(int size);
    unsigned ShadowTexture() const { return _shadowTexture; }
    /// A one-pixel shadow map that shadows nothing, for passes without shadows.
    unsigned NoShadowTexture() const { return _noShadow; }
    /// A single-sampled depth and stencil texture of at least the given size with the framebuffer that holds it,
    /// for keeping a copy of a picture's depth while the interface draws into it.
    unsigned DepthCopyFramebuffer(glm::ivec2 size);
    unsigned DepthCopyTexture() const { return _depthCopyTexture; }

    /// A buffer for per-draw data that is refilled as it goes (instance matrices, interface quads).
    unsigned StreamBuffer(int which) const { return _stream[which]; }
    unsigned QuadVertexArray() const { return _quadArray; }

    /// Frees what belongs to assets that are gone.
    void Collect();

private:
    struct MeshEntry {
        Ref<Mesh> mesh;
        GpuMesh gpu;
    };
    struct TextureEntry {
        Ref<Texture> texture;
        GpuTexture gpu;
    };

    void Upload(const Mesh& mesh, GpuMesh& gpu);
    void Upload(const Texture& texture, GpuTexture& gpu);
    void MakeTarget(const TargetTexture& target, GpuTexture& gpu);
    static void Free(GpuMesh& gpu);
    static void Free(GpuTexture& gpu);

    std::unordered_map<uint64_t, MeshEntry> _meshes;
    std::unordered_map<uint64_t, TextureEntry> _textures;
    std::unordered_map<std::string, std::unique_ptr<GpuProgram>> _programs;
    unsigned _white = 0;
    unsigned _noShadow = 0;
    unsigned _shadowTexture = 0;
    unsigned _shadowFramebuffer = 0;
    int _shadowSize = 0;
    unsigned _depthCopyTexture = 0;
    unsigned _depthCopyFramebuffer = 0;
    glm::ivec2 _depthCopySize{0, 0};
    unsigned _stream[2] = {0, 0};
    unsigned _quadArray = 0;
};
