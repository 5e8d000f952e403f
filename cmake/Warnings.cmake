# One target carries the project's warning and floating-point flags; every target of our own links it.
add_library(quorvel_flags INTERFACE)
if(MSVC)
    # A Windows build with Microsoft's compiler: strict conformance, UTF-8 sources, and precise
    # floating point without /fp:contract, so no multiply and add are fused. Warnings are made
    # errors by the g++ and clang builds that the tests run (QUORVEL_WARNINGS_AS_ERRORS).
    target_compile_options(quorvel_flags INTERFACE /W4 /permissive- /utf-8 /fp:precise)
else()
    target_compile_options(quorvel_flags INTERFACE
        -Wall -Wextra -Wpedantic $<$<BOOL:${QUORVEL_WARNINGS_AS_ERRORS}>:-Werror>
        # Single-precision sampling is part of the behaviour (sample counts): no fused
        # multiply-add.
        -ffp-contract=off
        # Position-independent code (the modules) keeps calls between our own functions direct
        # and open to inlining: nothing replaces them when the program is loaded.
        $<$<CXX_COMPILER_ID:GNU>:-fno-semantic-interposition>)
endif()
if(QUORVEL_SANITIZE AND NOT MSVC)
    # -O1, as the sanitizers' own guides advise: unoptimised, the sweeps over every plate length
    # and paper ran within seconds of their time limit when the suite ran in parallel.
    target_compile_options(quorvel_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -O1)
    target_link_options(quorvel_flags INTERFACE -fsanitize=address,undefined)
endif()

