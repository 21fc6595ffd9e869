/*
 * Wraps either a window's existing GL context or an offscreen EGL context behind one interface.
 * Both factory functions fill a State and hand it to the device, whose methods then branch on
 * whether it is offscreen. An offscreen device owns its context and draws into a framebuffer made
 * by MakePicture, while a window device borrows the context and uses framebuffer 0. Creation tries
 * a surfaceless display first and then the default one, and a failed attempt is cleaned up by
 * State's destructor.
 */
#include "Engine/Rendering/GraphicsDevice.h"

#include "Engine/System/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

/// The GL names of the square ASTC formats, by block size.
constexpr std::array<std::pair<int, GLenum>, 6> SquareAstcFormats = {{
    {4, 0x93B0},
    {5, 0x93B2},
    {6, 0x93B4},
    {8, 0x93B7},
    {10, 0x93BB},
    {12, 0x93BD},
}};

} // namespace

// Holds the handles of both kinds of device; the offscreen flag says which are in use.
struct GraphicsDevice::State {
    SDL_Window* window = nullptr;
    // Borrowed from the window's creator and never destroyed here.
    SDL_GLContext windowContext = nullptr;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    // Stays empty on the surfaceless platform, where the context is current without any surface.
    EGLSurface surface = EGL_NO_SURFACE;
    bool offscreen = false;
    glm::ivec2 size{1, 1};
    // For an offscreen picture this is the requested count until MakePicture replaces it with the
    // count in use.
    int samples = 1;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;

    void MakeCurrent() {
        if (offscreen)
            eglMakeCurrent(display, surface, surface, context);
        else
            SDL_GL_MakeCurrent(window, windowContext);
    }

    void FreePicture() {
        if (framebuffer)
            glDeleteFramebuffers(1, &framebuffer);
        if (colorBuffer)
            glDeleteRenderbuffers(1, &colorBuffer);
        if (depthBuffer)
            glDeleteRenderbuffers(1, &depthBuffer);
        // Zeroed names make it fine to call this again or before any picture exists.
        framebuffer = colorBuffer = depthBuffer = 0;
    }

    /// An offscreen picture is a framebuffer of our own, so that it can be multisampled without a window system.
    bool MakePicture() {
        // Also serves resizing, so the former picture goes first.
        FreePicture();
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glGenRenderbuffers(1, &depthBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Any request above 1 becomes 4 if the driver manages that many, and otherwise 1: a
        // request for 8 or 2 gives 4 where the limit is 4 or more.
        samples = samples > 1 && maxSamples >= 4 ? 4 : 1;
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
        // Zero samples asks GL for ordinary single-sampled storage. Colour and depth must use the
        // same count or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH24_STENCIL8, size.x,
                                         size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
        bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return complete;
    }

    ~State() {
        // A window's context is left alone. An offscreen one is made current so its GL objects can
        // be deleted, then released, since EGL puts off destroying a context that is still
        // current.
        if (offscreen && context != EGL_NO_CONTEXT) {
            MakeCurrent();
            FreePicture();
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            if (surface != EGL_NO_SURFACE)
                eglDestroySurface(display, surface);
            eglDestroyContext(display, context);
        }
    }
};

namespace {

/// The surfaceless platform needs no window system at all; the default display is the fallback, with a small
/// pbuffer to be current on.
EGLDisplay OpenDisplay(bool surfaceless) {
    if (surfaceless) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        // The function belongs to an EGL extension and is looked up at run time; without it the
        // caller moves on to the default display.
        if (!getPlatformDisplay)
            return EGL_NO_DISPLAY;
        return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// Writes each handle to the caller's State as soon as it exists, so after a failure halfway the
// destructor can still destroy the context and surface.
bool OpenContext(bool surfaceless, EGLDisplay& display, EGLContext& context, EGLSurface& surface) {
    display = OpenDisplay(surfaceless);
    if (display == EGL_NO_DISPLAY)
        return false;
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        display = EGL_NO_DISPLAY;
        return false;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    // EGL assumes window support when no surface type is given, so the surfaceless case must say 0
    // to accept configurations without it.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                       surfaceless ? 0 : EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1)
        return false;
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT)
        return false;
    if (!surfaceless) {
        // One pixel is enough, because drawing goes to the framebuffer from MakePicture and this
        // surface only lets the context be current.
        const EGLint surfaceAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
        if (surface == EGL_NO_SURFACE)
            return false;
    }
    // Without a surface this succeeds only where the driver supports surfaceless contexts; a
    // failure leads to the second attempt.
    return eglMakeCurrent(display, surface, surface, context) == EGL_TRUE;
}

} // namespace

GraphicsDevice::GraphicsDevice(std::unique_ptr<State> state) : _state(std::move(state)) {}

// Defined here because deleting State needs its full definition, which the header does not have.
GraphicsDevice::~GraphicsDevice() = default;

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateForWindow(void* sdlWindow) {
    auto state = std::make_unique<State>();
    state->window = static_cast<SDL_Window*>(sdlWindow);
    state->windowContext = SDL_GL_GetCurrentContext();
    if (!state->window || !state->windowContext)
        throw std::runtime_error("no GL context is current for the window");
    GLint samples = 0;
    // GL_SAMPLES describes the bound framebuffer, so the window's own must be bound before asking.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLES, &samples);
    // GL reports 0 for a window without multisampling, which counts as one sample here.
    state->samples = samples > 1 ? int(samples) : 1;
    return std::unique_ptr<GraphicsDevice>(new GraphicsDevice(std::move(state)));
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateOffscreen(glm::ivec2 size, int samples) {
    for (bool surfaceless : {true, false}) {
        auto state = std::make_unique<State>();
        state->offscreen = true;
        state->size = glm::max(size, glm::ivec2(1));
        state->samples = samples;
        // Continuing destroys this attempt's State, and its context with it, before the next one
        // starts.
        if (!OpenContext(surfaceless, state->display, state->context, state->surface))
            continue;
        if (!state->MakePicture())
            continue;
        return std::unique_ptr<GraphicsDevice>(new GraphicsDevice(std::move(state)));
    }
    Log::Warning("no offscreen GL ES 3.0 context could be made; nothing will be drawn");
    return nullptr;
}

glm::ivec2 GraphicsDevice::Size() const {
    if (_state->offscreen)
        return _state->size;
    int width = 0, height = 0;
    // Asks for pixels, which can outnumber the window's own units on a high-density display. The
    // lower bound of 1 keeps aspect ratios free of a division by zero.
    SDL_GL_GetDrawableSize(_state->window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

void GraphicsDevice::Resize(glm::ivec2 size) {
    if (!_state->offscreen || size == _state->size)
        return;
    _state->size = glm::max(size, glm::ivec2(1));
    _state->MakeCurrent();
    // The old picture's content is lost and its framebuffer name may change, so PictureFramebuffer
    // should be read again after a resize.
    _state->MakePicture();
}

int GraphicsDevice::Samples() const {
    return _state->samples;
}

void GraphicsDevice::MakeCurrent() {
    _state->MakeCurrent();
}

bool GraphicsDevice::SupportsAstc(int blockSize) const {
    // A size outside the table is answered before any GL call.
    auto format = std::find_if(SquareAstcFormats.begin(), SquareAstcFormats.end(),
                               [blockSize](const auto& entry) { return entry.first == blockSize; });
    if (format == SquareAstcFormats.end())
        return false;
    // The query goes to the current context, so asking has the side effect of making this device's
    // context current.
    _state->MakeCurrent();
    // The count comes first to size the list that the second query fills.
    GLint count = 0;
    glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &count);
    std::vector<GLint> formats(static_cast<size_t>(std::max(count, 0)));
    if (!formats.empty())
        glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, formats.data());
    return std::find(formats.begin(), formats.end(), static_cast<GLint>(format->second)) != formats.end();
}

unsigned GraphicsDevice::PictureFramebuffer() const {
    // Remains 0 for a window, since only an offscreen device calls MakePicture.
    return _state->framebuffer;
}
