# The settings of all the project's targets. They are scoped to its directories, so a client's own stay as they are.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

if(MENUS_DEVELOPER)
    # Designated initialisers leave fields out on purpose.
    add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
    # g++ 12 sees overlapping copies in optimised std::string concatenations where there are none.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

    find_program(MENUS_CCACHE ccache)
    if(MENUS_CCACHE)
        # With these, several checkouts share one cache.
        set(CMAKE_CXX_COMPILER_LAUNCHER
            env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
            CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${MENUS_CCACHE})
    endif()

    # The system's own linker: mold 1.10, Debian 12's, writes a misplaced read-only-after-relocation segment into some
    # large sanitizer builds, which the loader then refuses to start.
endif()

if(MENUS_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# Every source file below a folder of the current directory.
function(menus_sources_in result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Gives a target the precompiled standard headers; the first target to ask compiles them for all.
function(menus_precompile target)
    if(NOT MENUS_DEVELOPER)
        return()
    endif()
    get_property(owner GLOBAL PROPERTY MENUS_PRECOMPILED_BY)
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        set_property(GLOBAL PROPERTY MENUS_PRECOMPILED_BY ${target})
        target_precompile_headers(${target} PRIVATE
            <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span>
            <stdexcept> <string> <unordered_map> <utility> <vector>)
    endif()
endfunction()
