/*
 * Checks that an offscreen device reports square ASTC blocks as supported exactly when the
 * driver's extension string lists the LDR family, and refuses other sizes.
 */
#include "Engine/Rendering/GraphicsDevice.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(GraphicsDeviceTest, AnswersForTheSquareAstcBlocksAsTheDriverListsTheirFamily) {
    auto device = GraphicsDevice::CreateOffscreen({8, 8}, 1);
    if (!device)
        GTEST_SKIP() << "no GL ES 3.0 context can be made here";
    // Needs the device's context to be current; a null string counts as not listed.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool listed = extensions && std::strstr(extensions, "GL_KHR_texture_compression_astc_ldr") != nullptr;
    for (int blockSize : {4, 5, 6, 8, 10, 12})
        EXPECT_EQ(device->SupportsAstc(blockSize), listed) << blockSize << " texels a side";
    for (int notSquareAstc : {0, 3, 7, 16, -4})
        EXPECT_FALSE(device->SupportsAstc(notSquareAstc)) << notSquareAstc;
}

} // namespace
