# Everything that the engine is built on. No other layer sees these.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(PACKAGES REQUIRED IMPORTED_TARGET
    bullet egl freetype2 fribidi glesv2 harfbuzz libcurl openal sdl2 stb)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::PACKAGES Threads::Threads)

# These come without a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(third_party SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour DetourCrowd tinygltf)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(third_party INTERFACE ${${name}_LIBRARY})
endforeach()
