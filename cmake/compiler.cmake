# How everything is compiled and linked, and where it goes.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Line tables are all that a backtrace needs, and cost far less to compile and link than full information.
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Programs find their DLLs by lying beside them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_SHARED_LIBRARY_PREFIX "")

add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0600)
add_link_options(LINKER:--exclude-all-symbols)

set(ZRVUI_WARNINGS -Werror -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
    -Wimplicit-fallthrough -Wno-missing-field-initializers)

if(ZRVUI_BUILD_TESTS)
    # MinGW has no sanitizer run-time, so undefined behaviour ends in an illegal instruction.
    add_compile_options(-fsanitize=undefined -fsanitize-undefined-trap-on-error -Wa,-mbig-obj)
    add_compile_definitions(_GLIBCXX_ASSERTIONS ZRVUI_EXPORT_INTERNALS)
endif()

# All modules share one C++ run-time, so that exceptions and memory can pass between them.
foreach(name libstdc++-6.dll libgcc_s_dw2-1.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE ${path})
        file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} FOLLOW_SYMLINK_CHAIN)
    endif()
endforeach()

# With these settings ccache accepts precompiled headers, and checkouts in different folders share results.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()
