if(PRECOMPILE_HEADERS)
    # CMake would also name the header's source, by a path that keeps ccache to one checkout.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)

    # ccache cannot see into a precompiled header, so it is told when one of these changes.
    file(GLOB precompiled CONFIGURE_DEPENDS src/engine/core/*.h src/engine/scene/*.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${precompiled})
    foreach(header ${precompiled})
        file(SHA1 ${header} checksum)
        list(APPEND PRECOMPILED_CHECKSUMS ${checksum})
    endforeach()
endif()

# precompile_headers(TARGET [HEADER...])
#
# With PRECOMPILE_HEADERS on, parses the commonest headers, and those given, once for the whole
# target, which makes a file compile several times faster. The release and arm64 presets turn it on;
# it is off in the others, so that a missing include still shows.
function(precompile_headers target)
    if(NOT PRECOMPILE_HEADERS)
        return()
    endif()
    set(headers
        <algorithm> <array> <cmath> <compare> <concepts> <coroutine> <cstring> <deque> <functional>
        <limits> <map> <memory> <optional> <set> <span> <stdexcept> <string> <typeindex>
        <unordered_map> <vector>
        <engine/core/container.h> <engine/core/signal.h> <engine/core/task.h> <engine/core/tween.h>
        <engine/scene/asset.h> <engine/scene/scene_object.h> <engine/scene/template.h> ${ARGN})
    target_precompile_headers(${target} PRIVATE ${headers})
    # A precompiled header holds the path of its checkout, so ccache goes by this file instead.
    file(GENERATE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum
        CONTENT "${headers};${PRECOMPILED_CHECKSUMS}")
    if(CCACHE)
        set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
            env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_PCH_EXTSUM=1
            ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
endfunction()
