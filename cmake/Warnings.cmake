# Warnings are errors, and floating point stays as written: no fast-math, no fused multiply-add,
# so a seed replays the same life on every machine.
add_library(ll_options INTERFACE)
target_compile_options(ll_options INTERFACE
    -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
    -ffp-contract=off -fno-fast-math)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 warns falsely on coroutine frames and std::variant moves.
    target_compile_options(ll_options INTERFACE -Wno-dangling-reference -Wno-maybe-uninitialized -Wno-restrict)
endif()
target_compile_definitions(ll_options INTERFACE LL_TABLE_KEY="${LL_TABLE_KEY}")
