# Art is kept as text, and turned into the files that resource scripts name:
#   NAME.xpm       pixel art                            NAME.bmp
#   NAME.mvg       a vector drawing                     NAME.ico, in three sizes
#   NAME.art/*.txt named images (art.awk has the rules) the strips NAME.bmp and NAME_large.bmp, and NAME.h

function(zrvui_convert_pictures result destination)
    find_program(ZRVUI_CONVERT convert REQUIRED)
    set(xpm_options -alpha off -type Palette -compress None -define bmp:format=bmp3)
    set(mvg_options -define icon:auto-resize=48,32,16)
    set(source_kinds xpm mvg)
    set(result_kinds bmp ico)
    set(outputs)
    foreach(from to IN ZIP_LISTS source_kinds result_kinds)
        zrvui_glob(sources ${from} ${ARGN})
        foreach(source ${sources})
            cmake_path(GET source STEM name)
            add_custom_command(OUTPUT ${destination}/${name}.${to}
                COMMAND ${ZRVUI_CONVERT} -background none ${from}:${source} ${${from}_options}
                    ${destination}/${name}.${to}
                DEPENDS ${source}
                VERBATIM)
            list(APPEND outputs ${destination}/${name}.${to})
        endforeach()
    endforeach()
    set(${result} ${outputs} PARENT_SCOPE)
endfunction()

function(zrvui_assemble_strips result destination)
    set(script ${PROJECT_SOURCE_DIR}/cmake/art.awk)
    set(palette ${PROJECT_SOURCE_DIR}/cmake/art_palette.txt)
    zrvui_glob(folders txt ${ARGN})
    list(TRANSFORM folders REPLACE "/[^/]+$" "")
    list(FILTER folders INCLUDE REGEX "\\.art$")
    list(REMOVE_DUPLICATES folders)
    set(outputs)
    foreach(folder ${folders})
        cmake_path(GET folder STEM name)
        set(stem ${destination}/${name})
        file(GLOB sources ${folder}/*.txt)
        add_custom_command(OUTPUT ${stem}.bmp ${stem}_large.bmp ${stem}.h
            COMMAND env LC_ALL=C awk -v stem=${stem} -f ${script} ${palette} ${sources}
            DEPENDS ${script} ${palette} ${sources}
            VERBATIM)
        list(APPEND outputs ${stem}.bmp ${stem}_large.bmp ${stem}.h)
    endforeach()
    set(${result} ${outputs} PARENT_SCOPE)
endfunction()

# Converts the art of the folders into `destination`/art. The target includes a header as "art/NAME.h".
function(zrvui_add_art target result destination)
    zrvui_convert_pictures(pictures ${destination}/art ${ARGN})
    zrvui_assemble_strips(strips ${destination}/art ${ARGN})
    if(strips)
        target_sources(${target} PRIVATE ${strips})
        target_include_directories(${target} PRIVATE ${destination})
    endif()
    set(${result} ${pictures} ${strips} PARENT_SCOPE)
endfunction()
