# Lays out "assets" in the build folder: links to what is read as it stands, and the SVG art baked
# to PNG at the size that each drawing states.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(source ${PROJECT_SOURCE_DIR}/assets)
set(built ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${built}/art)
foreach(folder shaders text Town)
    file(CREATE_LINK ${source}/${folder} ${built}/${folder} SYMBOLIC)
endforeach()

file(GLOB drawings CONFIGURE_DEPENDS ${source}/art/*.svg)
foreach(drawing ${drawings})
    get_filename_component(name ${drawing} NAME_WE)
    add_custom_command(OUTPUT ${built}/art/${name}.png DEPENDS ${drawing}
        COMMAND ${RSVG_CONVERT} --output ${built}/art/${name}.png ${drawing})
    list(APPEND pictures ${built}/art/${name}.png)
endforeach()
add_custom_target(assets DEPENDS ${pictures})
