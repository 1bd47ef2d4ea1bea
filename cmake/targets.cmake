# The project's kinds of target. Each is made of whole folders, so a new file needs no change here.
# All paths are relative to the project's root.

# Finds the files with one extension in the folders, at any depth.
function(zrvui_glob result extension)
    list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*.${extension}" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Makes a target that only compiles a header, for other targets to reuse.
function(zrvui_add_precompiled_header name header)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PRIVATE cmake)
    # In angle brackets the generated header holds no path of this checkout, which would defeat ccache.
    target_precompile_headers(${name} PRIVATE <${header}>)
endfunction()

# Compiles the .rc files of the folders into the target. They are compiled as one script, which lets string
# tables of different files share a block. Data files are looked for beside the scripts.
function(zrvui_add_resources target)
    zrvui_glob(scripts rc ${ARGN})
    if(NOT scripts)
        return()
    endif()

    set(stem ${PROJECT_BINARY_DIR}/resources/${target})
    zrvui_add_art(${target} data ${stem} ${ARGN})
    foreach(extension bmp cur ico bin)
        zrvui_glob(files ${extension} ${ARGN})
        list(APPEND data ${files})
    endforeach()

    list(TRANSFORM scripts REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(APPEND folders ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/sample
        ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR} ${stem}/art)
    list(REMOVE_DUPLICATES folders)
    list(TRANSFORM folders PREPEND -I)

    list(TRANSFORM scripts REPLACE "(.+)" "#include \"\\1\"\n" OUTPUT_VARIABLE lines)
    string(JOIN "" content "#include <winresrc.h>\n" ${lines})
    file(CONFIGURE OUTPUT ${stem}.rc CONTENT "${content}")

    set(dependency_options -MD -MF ${stem}.d -MT ${stem}.obj)
    list(TRANSFORM dependency_options PREPEND --preprocessor-arg=)
    add_custom_command(OUTPUT ${stem}.obj
        COMMAND ${CMAKE_RC_COMPILER} ${folders} ${dependency_options} ${stem}.rc ${stem}.obj
        DEPENDS ${stem}.rc ${data}
        DEPFILE ${stem}.d
        COMMENT "Compiling the resources of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${stem}.obj)
endfunction()

# Makes NAME.inc, the body of a factory image for the target's resource scripts to include, from the MAIN and
# CONTEXT menus in each of the SCRIPTS.
function(zrvui_add_menu_images target)
    cmake_parse_arguments(arg "" "MAIN;CONTEXT" SCRIPTS ${ARGN})
    set(stem ${PROJECT_BINARY_DIR}/resources/${target})
    set(converter ${PROJECT_SOURCE_DIR}/cmake/menu_image.awk)
    foreach(script ${arg_SCRIPTS})
        cmake_path(GET script STEM name)
        set(image ${stem}/art/${name}.inc)
        add_custom_command(OUTPUT ${image}
            COMMAND env LC_ALL=C awk -v main=${arg_MAIN} -v context=${arg_CONTEXT} -v output=${image}
                -f ${converter} ${PROJECT_SOURCE_DIR}/${script}
            DEPENDS ${converter} ${script}
            VERBATIM)
        add_custom_command(OUTPUT ${stem}.obj APPEND DEPENDS ${image})
    endforeach()
endfunction()

# Gives a target its sources and settings:
#   FOLDERS           its sources and resources
#   RESOURCES         further folders, of which it takes only the resources
#   USES              the targets that it links, and passes on to its own users
#   PUBLIC_INCLUDES   include folders for itself and its users
#   PRIVATE_INCLUDES  include folders for itself
#   HEADERS           its precompiled header, if not the system's headers
function(zrvui_fill_target target)
    cmake_parse_arguments(arg "" HEADERS "FOLDERS;RESOURCES;USES;PUBLIC_INCLUDES;PRIVATE_INCLUDES" ${ARGN})
    if(NOT arg_HEADERS)
        set(arg_HEADERS system_headers)
    endif()

    zrvui_glob(sources cpp ${arg_FOLDERS})
    target_sources(${target} PRIVATE ${sources})
    zrvui_add_resources(${target} ${arg_FOLDERS} ${arg_RESOURCES})
    # Installed copies find their headers where the package puts them.
    list(TRANSFORM arg_PUBLIC_INCLUDES REPLACE "(.+)" "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/\\1>")
    target_include_directories(${target} PUBLIC ${arg_PUBLIC_INCLUDES} PRIVATE ${arg_PRIVATE_INCLUDES})
    target_link_libraries(${target} PUBLIC ${arg_USES} zrvui_platform)
    target_compile_options(${target} PRIVATE ${ZRVUI_WARNINGS})
    target_precompile_headers(${target} REUSE_FROM ${arg_HEADERS})
endfunction()

function(zrvui_add_dll name)
    add_library(${name} SHARED)
    zrvui_fill_target(${name} ${ARGN})
endfunction()

# A program has a console unless GUI is given.
function(zrvui_add_program name)
    cmake_parse_arguments(arg GUI "" FOLDERS ${ARGN})
    list(GET arg_FOLDERS 0 folder)
    zrvui_glob(sources cpp ${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${name})
    set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ${arg_GUI})
    zrvui_fill_target(${name} ${ARGN})
endfunction()

add_library(zrvui_platform INTERFACE)
target_include_directories(zrvui_platform INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/platform>)
# uuid must come before oleacc, whose import library has a wrong IID_IAccessible.
target_link_libraries(zrvui_platform INTERFACE
    user32 gdi32 comctl32 comdlg32 shell32 shlwapi ole32 oleaut32 uuid oleacc winmm imm32 version advapi32)

zrvui_add_precompiled_header(system_headers system_headers.h)
