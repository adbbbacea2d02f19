/*
 * Makes a GL ES 3 context that needs no window or surface, through EGL's surfaceless Mesa
 * platform. Create takes the process-wide display, makes a context on it, makes that current and
 * only then lets the base class read its limits. Each device owns its context but shares the
 * display, so destroying a device leaves the display initialised for the next one.
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "platform/core/PlatformLog.h"
#include "platform/gfx/GraphicsDevice.h"

namespace VMR::Platform {

namespace {

// The EGL display stays initialised until the process ends: terminating it unloads Mesa's driver,
// which then leaves its allocations behind unreachable.
EGLDisplay SharedDisplay() {
    // A function static runs this once, even when several threads arrive together. A failure is
    // kept as well: later calls get EGL_NO_DISPLAY without another attempt.
    static EGLDisplay display = [] {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        EGLDisplay found = EGL_NO_DISPLAY;
        if (getPlatformDisplay) found = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (found == EGL_NO_DISPLAY) return found;
        EGLint major = 0;
        EGLint minor = 0;
        if (!eglInitialize(found, &major, &minor)) return EGL_NO_DISPLAY;
        return found;
    }();
    return display;
}

class OffscreenDevice final : public GraphicsDevice {
public:
    static std::unique_ptr<GraphicsDevice> Create() {
        EGLDisplay display = SharedDisplay();
        if (display == EGL_NO_DISPLAY) {
            PlatformLog::Error("GraphicsDevice: no EGL display for off-screen drawing");
            return nullptr;
        }
        // The bound API decides what kind of context eglCreateContext makes, and it is set per
        // thread, so it is chosen here before each creation.
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8,
                                           EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // Without a matching config the context is still tried with none, which works where the
        // driver supports contexts without a config; elsewhere the check below reports it.
        if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) config = nullptr;
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
        if (context == EGL_NO_CONTEXT) {
            PlatformLog::Error("GraphicsDevice: no GL ES 3 context for off-screen drawing");
            return nullptr;
        }
        // From here the device owns the context, so the early return below destroys it through the
        // destructor.
        auto device = std::unique_ptr<OffscreenDevice>(new OffscreenDevice(display, context));
        if (!device->MakeCurrent()) {
            PlatformLog::Error("GraphicsDevice: the off-screen context cannot be made current");
            return nullptr;
        }
        device->Initialize();
        return device;
    }

    ~OffscreenDevice() override {
        // The frame buffer's names belong to this context and must be deleted while it is current.
        // The base destructor would be too late: it runs after the context is destroyed.
        if (MakeCurrent()) ReleaseFrameBuffer();
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

    Kind GetKind() const override { return Kind::Offscreen; }

    bool MakeCurrent() override {
        // Skips the switch when the context is already current on this thread, which keeps
        // repeated calls cheap.
        if (eglGetCurrentContext() == _context) return true;
        return eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_TRUE;
    }

private:
    OffscreenDevice(EGLDisplay display, EGLContext context) : _display(display), _context(context) {}

    EGLDisplay _display;
    EGLContext _context;
};

}  // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateOffscreen() { return OffscreenDevice::Create(); }

}  // namespace VMR::Platform
