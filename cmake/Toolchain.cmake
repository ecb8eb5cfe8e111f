# Compiler settings, and the two functions that every target is made with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Thin archives only point at their object files, which makes relinking quick.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# No maths function is ever asked about errno, which would keep a sine and a cosine of one angle from being taken
# together, and square roots from being inlined.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fno-math-errno -pthread)
# Debian's standard library calls a deprecated function inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold -pthread)

add_library(precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
target_precompile_headers(precompiled PRIVATE cmake/Precompiled.hpp)
target_link_libraries(precompiled PRIVATE fmt::fmt glm::glm)

function(narenj_sanitize target)
    if(NARENJ_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()
narenj_sanitize(precompiled)

# Gives a target every source file below the folders that follow its name.
function(narenj_configure target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC fmt::fmt glm::glm)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    narenj_sanitize(${target})
endfunction()

function(narenj_library target)
    add_library(${target} STATIC ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    narenj_configure(${target} ${ARGN})
endfunction()

function(narenj_program target)
    add_executable(${target})
    narenj_configure(${target} ${ARGN})
endfunction()
