# TOLVANE_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and gives ctest
# the options the suite runs under, so `ctest --test-dir <build>` needs nothing set by hand.
option(TOLVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (needs clang)" OFF)
if(NOT TOLVANE_SANITIZE)
  return()
endif()

# GCC 12's UBSan miscompiles a call through a pointer to member (the hero's lane test then fails with no
# fault in the game), so the sanitizer build is clang's.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "TOLVANE_SANITIZE needs clang: configure with CC=clang CXX=clang++")
endif()

# Every target, third-party-facing or not, so no container or callback crosses an uninstrumented frame.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

find_program(TOLVANE_LLVM_SYMBOLIZER NAMES llvm-symbolizer llvm-symbolizer-14 HINTS /usr/lib/llvm-14/bin)

# The leak report walks allocation stacks with the slow unwinder: Mesa has no frame pointers, so the fast
# one stops inside the driver before the frame the suppression file names (it costs about a second of
# the suite's run time).
set(TOLVANE_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)
set(TOLVANE_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1:strict_string_checks=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${TOLVANE_LSAN_SUPPRESSIONS}:print_suppressions=0:fast_unwind_on_malloc=0"
    # llvmpipe's shader compiler registers unwind tables while the slow unwinder above walks a stack:
    # the two wait on each other for ever. Mesa's other software rasteriser compiles nothing.
    "GALLIUM_DRIVER=softpipe")
if(TOLVANE_LLVM_SYMBOLIZER)
  list(APPEND TOLVANE_SANITIZER_ENVIRONMENT "ASAN_SYMBOLIZER_PATH=${TOLVANE_LLVM_SYMBOLIZER}")
endif()

# ctest reads this file before any test folder, and before the discovery runs that list the test programs'
# cases; the variables it sets are the environment of every test and of the programs the tests start.
set(environment_script ${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake)
set(lines "# Written by cmake/Sanitizers.cmake.\n")
foreach(entry ${TOLVANE_SANITIZER_ENVIRONMENT})
  string(FIND "${entry}" "=" split)
  string(SUBSTRING "${entry}" 0 ${split} key)
  math(EXPR split "${split} + 1")
  string(SUBSTRING "${entry}" ${split} -1 value)
  string(APPEND lines "set(ENV{${key}} \"${value}\")\n")
endforeach()
file(WRITE ${environment_script} "${lines}")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${environment_script})

# SDL opens Mesa's EGL with dlopen and closes it when the window closes, so the leak report at exit could
# no longer name the driver's allocations and the suppression file could not match them. Linked here, the
# library stays loaded until the process ends.
function(tolvane_keep_gl_driver_loaded target)
  pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
  target_link_options(${target} PRIVATE LINKER:--no-as-needed)
  target_link_libraries(${target} PRIVATE PkgConfig::EGL)
endfunction()
