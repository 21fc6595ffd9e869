# Libraries come from the system's packages; scripts/packages.txt lists them.
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(Bullet REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)

# glm and fmt are part of the engine's public face; the rest stays behind its source files.
add_library(quillory_thirdparty INTERFACE)
target_link_libraries(quillory_thirdparty INTERFACE
    glm::glm fmt::fmt
    $<BUILD_INTERFACE:SDL2::SDL2 SDL2_image::SDL2_image Freetype::Freetype nlohmann_json::nlohmann_json PkgConfig::GLES Threads::Threads>)
target_include_directories(quillory_thirdparty SYSTEM INTERFACE "${BULLET_ROOT_DIR}/${BULLET_INCLUDE_DIR}")
target_link_libraries(quillory_thirdparty INTERFACE ${BULLET_LIBRARIES})
target_compile_definitions(quillory_thirdparty INTERFACE GLM_FORCE_XYZW_ONLY GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
