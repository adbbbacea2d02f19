# Every target of the project compiles with these. The presets (development and CI) make warnings
# errors; a plain build with any standard build type only reports them, since another compiler version's
# optimiser may warn where this one does not.
option(VMR_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
add_library(vmr_warnings INTERFACE)
target_compile_options(vmr_warnings INTERFACE
  -Wall -Wextra -Wpedantic
  $<$<BOOL:${VMR_WARNINGS_AS_ERRORS}>:-Werror>
  -Wno-missing-field-initializers
  $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>
  # GCC 12 reports impossible overlaps inside libstdc++'s string concatenation at -O3 (a known false
  # positive); the check is kept for every other compiler.
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
