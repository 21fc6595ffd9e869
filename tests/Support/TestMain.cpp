#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <filesystem>

// Mesa's drivers keep a little memory for good when a GL context ends, and unload themselves before the leak check
// runs, which then cannot tell whose memory it was. Held loaded, the driver can be named and its memory skipped.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n";
}

static void KeepGraphicsDriverLoaded() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib", error)) {
        auto driver = entry.path() / "dri" / "swrast_dri.so";
        if (std::filesystem::exists(driver, error))
            dlopen(driver.c_str(), RTLD_NOW | RTLD_NODELETE);
    }
}
#else
static void KeepGraphicsDriverLoaded() {}
#endif

// Tests run without a display or an audio device, and read the source tree's content, unless told otherwise.
static void UseHeadlessDefaults() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The software GL driver would start a thread per core in every test program; tests draw small pictures, and
    // the leak checker must stop every thread at exit.
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("QUILLORY_CONTENT", QUILLORY_SOURCE_CONTENT, 0);
}

int main(int argc, char** argv) {
    UseHeadlessDefaults();
    KeepGraphicsDriverLoaded();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
