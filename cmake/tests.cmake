# One test program for each folder of tests/ and of tests/platform/: tests/core gives core_tests, and
# tests/platform/controls gives controls_tests. CTest runs each case in a process of its own.

set(ZRVUI_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "The sources of GoogleTest")
add_library(googletest STATIC
    ${ZRVUI_GOOGLETEST_DIR}/googletest/src/gtest-all.cc ${ZRVUI_GOOGLETEST_DIR}/googlemock/src/gmock-all.cc)
foreach(part googletest googlemock)
    target_include_directories(googletest SYSTEM PUBLIC ${ZRVUI_GOOGLETEST_DIR}/${part}/include)
    target_include_directories(googletest PRIVATE ${ZRVUI_GOOGLETEST_DIR}/${part})
endforeach()
target_compile_options(googletest PRIVATE -O1 -g0 -fno-sanitize=all)

zrvui_add_precompiled_header(test_headers test_headers.h)
target_link_libraries(test_headers PRIVATE googletest)

add_library(test_support STATIC)
zrvui_fill_target(test_support FOLDERS tests/support USES ZRVFW100 googletest psapi PUBLIC_INCLUDES tests .
    PRIVATE_INCLUDES include HEADERS test_headers)

include(GoogleTest)

# Test files are by far the slowest to compile, so it pays to build only those that one is working on.
set(ZRVUI_TEST_FILES "" CACHE STRING "Build only the *_test.cpp files whose path matches this regular expression")

function(zrvui_add_tests folder library)
    if(ZRVUI_TEST_FILES)
        file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*_test.cpp)
        set(unwanted ${all})
        list(FILTER unwanted EXCLUDE REGEX "${ZRVUI_TEST_FILES}")
        if(unwanted STREQUAL all)
            return()
        endif()
        set_source_files_properties(${unwanted} PROPERTIES HEADER_FILE_ONLY ON)
    endif()

    cmake_path(GET folder FILENAME name)
    set(program ${name}_tests)
    zrvui_add_program(${program} FOLDERS ${folder} RESOURCES sample/res/library USES test_support ${library}
        HEADERS test_headers)
    if(TARGET ${program})
        set_target_properties(${program} PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/lib/on-desktop)
        gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
            PROPERTIES LABELS ${name})
    endif()
endfunction()

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/* tests/platform/*)
list(REMOVE_ITEM folders tests/support tests/platform)
foreach(folder ${folders})
    if(folder STREQUAL "tests/platform/framework")
        zrvui_add_tests(${folder} ZRVFW100)
    elseif(folder MATCHES "^tests/platform/")
        zrvui_add_tests(${folder} ZRVCTL100)
    else()
        zrvui_add_tests(${folder} ZRVUI100)
    endif()
endforeach()

# These tests start the sample as a process.
if(TARGET sample_tests)
    add_dependencies(sample_tests zrvui_sample)
endif()
