/*
 * Turns meshes, pictures, target textures and shader sources into GL objects on first request and
 * hands out the cached result afterwards. Meshes and textures are found by instance id and rebuilt
 * when the version stored beside the GPU copy differs from the asset's; programs are found by
 * shader name plus keywords and stay until the destructor. Collect walks the two asset maps and
 * frees entries whose reference has become empty. Building a resource changes GL bindings without
 * restoring them, so a caller should fetch its resources first and bind its own state afterwards.
 */
#include "Engine/Rendering/GpuResources.h"

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ShaderLibrary.h"
#include "Engine/Rendering/TargetTexture.h"
#include "Engine/System/Log.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <vector>

namespace {

// One vertex takes 12 floats, or 48 bytes. The attribute sizes in the mesh Upload (3, 3, 4, 2)
// must add up to this number, or the stride and the offsets disagree.
constexpr int VertexFloats = 12; // position 3, normal 3, colour 4, uv 2

// Leaves the new texture bound, and both Upload and MakeTarget depend on that when they set
// filters, wrapping or mipmaps afterwards. With null pixels the storage is allocated but its
// content is undefined until something is drawn into it.
GLuint MakeTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Builds a square depth map for a shadow sampler. For size 1 the single texel is filled with the
// largest value, which reads as depth 1.0, so a less-or-equal test passes for every reference
// depth and nothing is in shadow. For other sizes only storage is allocated.
GLuint MakeDepthTexture(int size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Only the one-texel stand-in needs content; a real map is cleared before every pass.
    std::vector<uint32_t> farthest(size == 1 ? 1 : 0, 0xFFFFFFFFu);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 farthest.empty() ? nullptr : farthest.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a lookup returns the result of testing the reference depth against the
    // stored one, not the depth itself. ES 3.0 also needs it for the linear filter above: a depth
    // texture filtered linearly without comparison is incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    return texture;
}

GLint WrapOf(TextureWrap wrap) {
    switch (wrap) {
    case TextureWrap::Repeat:
        return GL_REPEAT;
    case TextureWrap::Mirror:
        return GL_MIRRORED_REPEAT;
    // Clamp leaves the switch and shares the final return, which also catches a value outside the
    // enumeration.
    case TextureWrap::Clamp:
        break;
    }
    return GL_CLAMP_TO_EDGE;
}

// Returns the shader object even when compiling fails, so the caller can attach and delete it in
// the same way on both paths. The flag is only ever set to true here, never cleared, so one flag
// gathers the outcome of both stages.
GLuint CompileStage(GLenum stage, const std::string& source, const std::string& shaderName, bool& failed) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("shader '{}' does not compile: {}", shaderName, log);
        failed = true;
    }
    return shader;
}

} // namespace

int GpuProgram::Uniform(const std::string& name) const {
    auto found = uniforms.find(name);
    // GL silently ignores a uniform set at location -1, so a uniform that the GLSL compiler
    // dropped as unused needs no special case when it is set.
    return found == uniforms.end() ? -1 : found->second;
}

GpuResources::GpuResources() {
    const unsigned char white[4] = {255, 255, 255, 255};
    _white = MakeTexture(1, 1, white);
    _noShadow = MakeDepthTexture(1);
    glGenBuffers(2, _stream);
    glGenVertexArrays(1, &_quadArray);
}

// Frees everything still held, whether or not the assets are alive, so the context must still be
// current at this point.
GpuResources::~GpuResources() {
    for (auto& [id, entry] : _meshes)
        Free(entry.gpu);
    for (auto& [id, entry] : _textures)
        Free(entry.gpu);
    // A shader that failed to build keeps a null entry in the map, hence the test.
    for (auto& [key, program] : _programs)
        if (program)
            glDeleteProgram(program->program);
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_noShadow);
    if (_shadowTexture)
        glDeleteTextures(1, &_shadowTexture);
    if (_shadowFramebuffer)
        glDeleteFramebuffers(1, &_shadowFramebuffer);
    if (_depthCopyTexture)
        glDeleteTextures(1, &_depthCopyTexture);
    if (_depthCopyFramebuffer)
        glDeleteFramebuffers(1, &_depthCopyFramebuffer);
    glDeleteBuffers(2, _stream);
    glDeleteVertexArrays(1, &_quadArray);
}

// Rejects unusable meshes before touching the map, so they get no entry. The returned pointer
// survives later insertions, because unordered_map does not move its elements, but it dangles once
// Collect erases the entry of a mesh that is gone.
const GpuMesh* GpuResources::MeshFor(const Mesh& mesh) {
    if (mesh.Data().IsEmpty() || !mesh.Data().IsConsistent())
        return nullptr;
    MeshEntry& entry = _meshes[mesh.InstanceId()];
    // A new entry starts with an empty reference; setting it is what stops Collect from freeing
    // the entry while the mesh exists.
    if (!entry.mesh) {
        entry.mesh = const_cast<Mesh*>(&mesh);
        entry.gpu = {};
    }
    // A fresh entry holds version 0, so a mesh has to report some other version to get its first
    // upload.
    if (entry.gpu.version != mesh.Version())
        Upload(mesh, entry.gpu);
    return &entry.gpu;
}

// Interleaves the separate lists into one buffer. It indexes normals, colours and uvs by position,
// so it relies on MeshFor having checked that the lists are consistent.
void GpuResources::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const MeshData& data = mesh.Data();
    size_t count = data.VertexCount();
    std::vector<float> vertices(count * VertexFloats);
    for (size_t i = 0; i < count; ++i) {
        float* v = &vertices[i * VertexFloats];
        // A list that is absent is replaced by an upward normal, white or a zero uv, so every mesh
        // has the same layout and shaders can read all four attributes.
        glm::vec3 normal = data.normals.empty() ? glm::vec3(0, 1, 0) : data.normals[i];
        glm::vec4 color = data.colors.empty() ? glm::vec4(1) : data.colors[i];
        glm::vec2 uv = data.uvs.empty() ? glm::vec2(0) : data.uvs[i];
        const float values[VertexFloats] = {data.positions[i].x,
                                            data.positions[i].y,
                                            data.positions[i].z,
                                            normal.x,
                                            normal.y,
                                            normal.z,
                                            color.x,
                                            color.y,
                                            color.z,
                                            color.w,
                                            uv.x,
                                            uv.y};
        std::copy(values, values + VertexFloats, v);
    }
    // The names are made once and kept; a later version of the mesh refills the same buffers.
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    // The element buffer binding is recorded in the vertex array, so this has to happen while that
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = VertexFloats * sizeof(float);
    const int sizes[4] = {3, 3, 4, 2};
    size_t offset = 0;
    // Locations 0 to 3 are position, normal, colour and uv. The offsets come out as 0, 3, 6 and 10
    // floats, that is 0, 12, 24 and 40 bytes.
    for (GLuint location = 0; location < 4; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, sizes[location], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += size_t(sizes[location]);
    }
    // Locations 4 to 7 advance once per instance instead of once per vertex, one for each matrix
    // column. Only the enabling and the divisor are set here; the pointers are left to the code
    // that draws.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribDivisor(4 + column, 1);
    }
    // Unbinding keeps a later element buffer binding from being recorded in this mesh's array.
    glBindVertexArray(0);
    gpu.indexCount = int(data.indices.size());
    gpu.version = mesh.Version();
}

unsigned GpuResources::TextureFor(const Texture* texture) {
    if (!texture)
        return _white;
    // Targets branch off before the pixel test, since their content is drawn on the GPU and not
    // uploaded. The cast relies on IsTarget being true only for a TargetTexture.
    if (texture->IsTarget())
        return TargetFor(static_cast<const TargetTexture&>(*texture)).texture;
    if (texture->Pixels().IsEmpty())
        return _white;
    // Pictures and targets share this map, so one instance id stands for one GPU texture of either
    // kind.
    TextureEntry& entry = _textures[texture->InstanceId()];
    if (!entry.texture) {
        entry.texture = const_cast<Texture*>(texture);
        entry.gpu = {};
    }
    if (entry.gpu.version != texture->Version())
        Upload(*texture, entry.gpu);
    return entry.gpu.texture;
}

void GpuResources::Upload(const Texture& texture, GpuTexture& gpu) {
    const Image& image = texture.Pixels();
    // Pictures keep their rows from the top; GL's first row is the bottom one, where v = 0.
    std::vector<uint8_t> rows(image.pixels.size());
    // Four bytes per pixel, matching the RGBA upload in MakeTexture. The loop below turns the
    // picture over: with a height of 4, row 0 of the copy is row 3 of the picture.
    size_t rowBytes = size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.pixels[size_t(image.height - 1 - y) * rowBytes], rowBytes, &rows[size_t(y) * rowBytes]);
    // A changed picture gets a new texture instead of new content in the old one, so its size may
    // differ. A GL name fetched before the change must not be kept.
    if (gpu.texture)
        glDeleteTextures(1, &gpu.texture);
    gpu.texture = MakeTexture(image.width, image.height, rows.data());
    bool mipmapped = texture.Filter() == TextureFilter::Mipmapped;
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    // Magnifying never uses mipmaps, so a mipmapped texture magnifies linearly and only its
    // minifying filter differs.
    GLint magnify = texture.Filter() == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    GLint minify = mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(texture.Wrap()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(texture.Wrap()));
    gpu.size = {image.width, image.height};
    gpu.version = texture.Version();
}

// The reference stays valid while the entry exists, but the names in it are replaced when the
// target's version changes.
const GpuTexture& GpuResources::TargetFor(const TargetTexture& target) {
    TextureEntry& entry = _textures[target.InstanceId()];
    if (!entry.texture) {
        entry.texture = const_cast<TargetTexture*>(&target);
        entry.gpu = {};
    }
    if (entry.gpu.version != target.Version())
        MakeTarget(target, entry.gpu);
    return entry.gpu;
}

// Rebuilds the target from nothing, so whatever was drawn into it is lost.
void GpuResources::MakeTarget(const TargetTexture& target, GpuTexture& gpu) {
    Free(gpu);
    int width = target.Width(), height = target.Height();
    gpu.texture = MakeTexture(width, height, nullptr);
    // Targets get no mipmaps here, so the same filter serves for minifying and a mipmapped setting
    // acts as linear.
    GLint magnify = target.Filter() == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(target.Wrap()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(target.Wrap()));
    glGenFramebuffers(1, &gpu.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
    glGenRenderbuffers(1, &gpu.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.depthBuffer);
    // ES 3.0 has no multisampled textures, so multisampled drawing goes to renderbuffers and has
    // to be resolved into the framebuffer above before the texture shows it. Both sides have the
    // same size and colour format, as that resolve requires.
    if (target.Samples() > 1) {
        glGenFramebuffers(1, &gpu.drawFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.drawFramebuffer);
        glGenRenderbuffers(1, &gpu.drawColorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.drawColorBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.Samples(), GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gpu.drawColorBuffer);
        glGenRenderbuffers(1, &gpu.drawDepthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.drawDepthBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.Samples(), GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu.drawDepthBuffer);
    }
    // The binding ends at 0 and not at its former value, so the caller has to bind the framebuffer
    // it wants after this.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gpu.size = {width, height};
    gpu.version = target.Version();
}

// The key joins the name and the keywords: a shader Lit with FOG and SHADOWS becomes
// Lit|FOG|SHADOWS. The set is sorted, so the same keywords give the same key in whatever order
// they were added.
const GpuProgram* GpuResources::ProgramFor(const ShaderInfo& shader, const std::set<std::string>& keywords) {
    std::string key = shader.name;
    std::string defines;
    for (const std::string& keyword : keywords) {
        key += "|" + keyword;
        defines += "#define " + keyword + " 1\n";
    }
    auto found = _programs.find(key);
    if (found != _programs.end())
        return found->second.get();
    // The entry is made before compiling and stays null on failure, so later calls find it above
    // and return nullptr without compiling or logging again.
    std::unique_ptr<GpuProgram>& slot = _programs[key];
    // GLSL requires the version directive ahead of everything else, so the defines follow it and
    // the shader sources must not carry one of their own.
    std::string header = "#version 300 es\n" + defines;
    bool failed = false;
    GLuint vertex = CompileStage(GL_VERTEX_SHADER, header + shader.vertexSource, shader.name, failed);
    GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, header + shader.fragmentSource, shader.name, failed);
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL releases it when the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (failed || !linked) {
        // When a stage failed to compile, its log has already been written and a link error would
        // add nothing.
        if (!failed) {
            char log[2048] = {};
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            Log::Error("shader '{}' does not link: {}", shader.name, log);
        }
        glDeleteProgram(program);
        return nullptr;
    }
    auto built = std::make_unique<GpuProgram>();
    built->program = program;
    // glUniform1i acts on the program in use, so this must come before the sampler units are set
    // below.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(i), sizeof name, nullptr, &size, &type, name);
        std::string uniform = name;
        // GL reports an array under its first element, such as weights[0]; cutting at the bracket
        // lets callers look it up as weights, whose location is that of element 0.
        if (auto bracket = uniform.find('['); bracket != std::string::npos)
            uniform.resize(bracket);
        GLint location = glGetUniformLocation(program, uniform.c_str());
        built->uniforms[uniform] = location;
        // Samplers are numbered 0, 1, 2 in the order GL lists them, and the program remembers the
        // unit. Drawing code then only needs to bind each texture to the unit in samplerUnits.
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            glUniform1i(location, unit);
            built->samplerUnits[uniform] = unit++;
        }
    }
    slot = std::move(built);
    return slot.get();
}

// Reallocates whenever the size differs, smaller or larger, because the map must match exactly.
// ShadowTexture should be read after this call, as the texture may have been replaced.
unsigned GpuResources::ShadowFramebuffer(int size) {
    if (size != _shadowSize) {
        if (_shadowTexture)
            glDeleteTextures(1, &_shadowTexture);
        if (!_shadowFramebuffer)
            glGenFramebuffers(1, &_shadowFramebuffer);
        _shadowTexture = MakeDepthTexture(size);
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
        _shadowSize = size;
    }
    return _shadowFramebuffer;
}

// Only ever grows, each side on its own: holding 800 x 600, a request for 600 x 900 gives 800 x
// 900, and both sizes then fit without another allocation. The picture's copy may therefore fill
// only part of the texture.
unsigned GpuResources::DepthCopyFramebuffer(glm::ivec2 size) {
    if (size.x > _depthCopySize.x || size.y > _depthCopySize.y) {
        _depthCopySize = glm::max(size, _depthCopySize);
        if (_depthCopyTexture)
            glDeleteTextures(1, &_depthCopyTexture);
        if (!_depthCopyFramebuffer)
            glGenFramebuffers(1, &_depthCopyFramebuffer);
        // glTexStorage2D makes storage that cannot be resized, so growing takes a new texture.
        glGenTextures(1, &_depthCopyTexture);
        glBindTexture(GL_TEXTURE_2D, _depthCopyTexture);
        // The same format as every picture's depth, as copying between them needs.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, _depthCopySize.x, _depthCopySize.y);
        // This depth is read without comparison, which ES 3.0 allows only with nearest filtering.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, _depthCopyFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, _depthCopyTexture, 0);
    }
    return _depthCopyFramebuffer;
}

// Needs the context, and invalidates pointers and references handed out for assets that are gone.
// Programs are not visited, as they belong to no asset.
void GpuResources::Collect() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.mesh) {
            ++it;
            continue;
        }
        Free(it->second.gpu);
        // Erasing returns the next entry, so the loop advances either here or in the branch above,
        // never both.
        it = _meshes.erase(it);
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.texture) {
            ++it;
            continue;
        }
        Free(it->second.gpu);
        it = _textures.erase(it);
    }
}

void GpuResources::Free(GpuMesh& gpu) {
    // Upload makes all three names together, so the vertex array answers for the buffers too.
    if (gpu.vertexArray) {
        glDeleteVertexArrays(1, &gpu.vertexArray);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
    }
    gpu = {};
}

void GpuResources::Free(GpuTexture& gpu) {
    if (gpu.texture)
        glDeleteTextures(1, &gpu.texture);
    // An uploaded picture has no framebuffers and a single-sampled target has no draw buffers, so
    // each name is tested by itself.
    for (GLuint* framebuffer : {&gpu.framebuffer, &gpu.drawFramebuffer})
        if (*framebuffer)
            glDeleteFramebuffers(1, framebuffer);
    for (GLuint* buffer : {&gpu.depthBuffer, &gpu.drawColorBuffer, &gpu.drawDepthBuffer})
        if (*buffer)
            glDeleteRenderbuffers(1, buffer);
    // Clearing the names makes a second Free harmless and sets the version back to 0.
    gpu = {};
}
