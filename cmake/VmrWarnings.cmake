# Every target of the project compiles with these; warnings are errors.
add_library(vmr_warnings INTERFACE)
target_compile_options(vmr_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wno-missing-field-initializers
  $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor>)
