# One target carries the project's warning and floating-point flags; every target of our own links it.
add_library(quorvel_flags INTERFACE)
target_compile_options(quorvel_flags INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    # Single-precision sampling is part of the behaviour (sample counts): no fused multiply-add.
    -ffp-contract=off)
if(QUORVEL_SANITIZE)
    target_compile_options(quorvel_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(quorvel_flags INTERFACE -fsanitize=address,undefined)
endif()

# Sources of a folder, found by pattern so that adding a file needs no edit here.
function(quorvel_sources out)
    set(result)
    foreach(dir IN LISTS ARGN)
        file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp")
        list(APPEND result ${found})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()
