# precompile_headers(TARGET [HEADER...])
#
# With PRECOMPILE_HEADERS on, parses the commonest headers, and those given, once for the whole
# target, which makes a file compile several times faster. It is off by default, so that a missing
# include still shows.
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
    file(GENERATE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT "${headers}")
    if(CCACHE)
        set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
            env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_PCH_EXTSUM=1
            ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
endfunction()
