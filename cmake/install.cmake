# What `cmake --install` gives a host's author: the DLLs with the run-time they share, their import libraries,
# the public headers with the framework's, a package for find_package, and the resources that every host
# supplies, ready to compile.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZRVUI_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ZRVUI)
set(ZRVUI_PLATFORM_HEADERS ${CMAKE_INSTALL_INCLUDEDIR}/zrvui/platform)
set(ZRVUI_RESOURCE_FOLDER ${CMAKE_INSTALL_DATADIR}/ZRVUI/resources)

# The framework's headers keep their folders, so that "framework/window.h" reads the same in a host.
target_include_directories(zrvui_platform INTERFACE $<INSTALL_INTERFACE:${ZRVUI_PLATFORM_HEADERS}>)
# A host must see the system's headers as the modules were built against them.
target_compile_definitions(zrvui_platform INTERFACE
    $<INSTALL_INTERFACE:WINVER=0x0501> $<INSTALL_INTERFACE:_WIN32_WINNT=0x0501> $<INSTALL_INTERFACE:_WIN32_IE=0x0600>)
target_compile_features(zrvui_platform INTERFACE cxx_std_20)

set(modules ZRVFW100 ZRVI18N100 ZRVUTL100 ZRVCTL100 ZRVUI100)
set(names Framework I18n Utilities Controls ZRVUI)
foreach(module name IN ZIP_LISTS modules names)
    set_target_properties(${module} PROPERTIES EXPORT_NAME ${name})
endforeach()
set_target_properties(zrvui_platform PROPERTIES EXPORT_NAME Platform)

install(TARGETS ${modules} zrvui_platform EXPORT ZRVUITargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT ZRVUITargets NAMESPACE ZRVUI:: DESTINATION ${ZRVUI_PACKAGE_DIR})

# The C++ run-time that all modules share; a host's program must load this same copy.
file(GLOB runtime_dlls ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/lib*.dll)
install(FILES ${runtime_dlls} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY include/zrvui DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN *.h)
foreach(folder framework controls utilities i18n)
    install(DIRECTORY platform/${folder} DESTINATION ${ZRVUI_PLATFORM_HEADERS} FILES_MATCHING PATTERN *.h)
endforeach()

# The library's resources come from its host. The set in the sample is installed with its art already
# converted, since a host has no means of its own to turn the art's text into bitmaps.
set(resource_source sample/res/library)
set(resource_stem ${PROJECT_BINARY_DIR}/resources/host_kit)
zrvui_convert_pictures(pictures ${resource_stem}/art ${resource_source})
zrvui_assemble_strips(strips ${resource_stem}/art ${resource_source})
list(FILTER strips INCLUDE REGEX "\\.bmp$")
add_custom_target(zrvui_host_resources ALL DEPENDS ${pictures} ${strips})

zrvui_glob(scripts rc ${resource_source})
list(TRANSFORM scripts REPLACE ".*/([^/]+)$" "#include \"\\1\"\n" OUTPUT_VARIABLE lines)
string(JOIN "" content
    "// Every resource that the library takes from its host. A host's own script includes this one, or copies\n"
    "// of these files with texts of its own.\n"
    "#include <winresrc.h>\n#include <commctrl.h>\n\n" ${lines})
file(CONFIGURE OUTPUT ${resource_stem}/zrvui_resources.rc CONTENT "${content}")
zrvui_glob(cursors cur ${resource_source})
install(FILES ${scripts} ${cursors} ${resource_stem}/zrvui_resources.rc ${pictures} ${strips}
    DESTINATION ${ZRVUI_RESOURCE_FOLDER})

configure_package_config_file(cmake/package/ZRVUIConfig.cmake.in ${PROJECT_BINARY_DIR}/ZRVUIConfig.cmake
    INSTALL_DESTINATION ${ZRVUI_PACKAGE_DIR} PATH_VARS ZRVUI_RESOURCE_FOLDER CMAKE_INSTALL_BINDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZRVUIConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZRVUIConfig.cmake ${PROJECT_BINARY_DIR}/ZRVUIConfigVersion.cmake
    DESTINATION ${ZRVUI_PACKAGE_DIR})
