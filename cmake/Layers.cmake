# Reads the table of layers (cmake/layers.txt) and links each target to what its row may use,
# so the CMake graph is the layer graph.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/layers.txt quorvel_layer_rows REGEX "^[^#]")
foreach(row IN LISTS quorvel_layer_rows)
    string(REGEX REPLACE "[ \t]+" ";" cells "${row}")
    list(POP_FRONT cells folder target)
    list(REMOVE_ITEM cells "-")
    set(QUORVEL_LAYER_FOLDER_${target} ${folder})
    set(QUORVEL_LAYER_USES_${target} ${cells})
    # A name in the last column is a folder of src/core or src/gui, or tests/support.
    if(folder MATCHES "^src/(core|gui)/[a-z]+$" OR folder STREQUAL "tests/support")
        cmake_path(GET folder FILENAME name)
        set(QUORVEL_LAYER_TARGET_${name} ${target})
    endif()
endforeach()

# The libraries a name of the table stands for. A library this build leaves out (dxflib and Qt
# in a build of the core alone) drops out of the link.
function(quorvel_layer_libraries name out)
    if(name STREQUAL "Qt")
        set(libraries Qt6::Core Qt6::Gui Qt6::Svg)
    elseif(name STREQUAL "QtWidgets")
        set(libraries Qt6::Widgets Qt6::PrintSupport)
    elseif(name STREQUAL "dxflib")
        set(libraries PkgConfig::DXFLIB)
    elseif(name STREQUAL "polyclipping")
        set(libraries PkgConfig::POLYCLIPPING)
    elseif(DEFINED QUORVEL_LAYER_TARGET_${name})
        set(libraries ${QUORVEL_LAYER_TARGET_${name}})
    else()
        message(FATAL_ERROR "cmake/layers.txt names \"${name}\", which is no folder of the table")
    endif()
    list(TRANSFORM libraries REPLACE "(.+)" "$<TARGET_NAME_IF_EXISTS:\\1>")
    set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# Links TARGET to the targets of the folders its row may use (PUBLIC for a library). An outside
# library is linked privately: its include path reaches only the targets whose rows name it.
function(quorvel_link_layer target scope)
    if(NOT DEFINED QUORVEL_LAYER_FOLDER_${target})
        message(FATAL_ERROR "${target} has no row in cmake/layers.txt")
    endif()
    foreach(name IN LISTS QUORVEL_LAYER_USES_${target})
        quorvel_layer_libraries(${name} libraries)
        if(name MATCHES "^(Qt|QtWidgets|dxflib|polyclipping)$")
            target_link_libraries(${target} PRIVATE ${libraries})
        else()
            target_link_libraries(${target} ${scope} ${libraries})
        endif()
    endforeach()
    target_link_libraries(${target} ${scope} quorvel_flags)
endfunction()

# A library of one folder: its include root is the folder above, and it links what its row
# may use.
function(quorvel_layer_library target)
    if(NOT DEFINED QUORVEL_LAYER_FOLDER_${target})
        message(FATAL_ERROR "${target} has no row in cmake/layers.txt")
    endif()
    add_library(${target} STATIC ${ARGN})
    cmake_path(GET QUORVEL_LAYER_FOLDER_${target} PARENT_PATH root)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/${root})
    quorvel_link_layer(${target} PUBLIC)
endfunction()
