# SPDX-License-Identifier: GPL-3.0-or-later
# ALGLIB for the web build, from the C++ source of Debian's alglib source package, which
# scripts/web.sh unpacks: the units behind minlm*, rmatrixinverse, lngamma and incompletegamma.
set(ALGLIB_SOURCE_DIR "" CACHE PATH "the src folder of ALGLIB's C++ source")
if(NOT EXISTS "${ALGLIB_SOURCE_DIR}/optimization.cpp")
  message(FATAL_ERROR "ALGLIB_SOURCE_DIR must name the src folder of ALGLIB's C++ source")
endif()
set(alglib_units ap alglibinternal alglibmisc linalg solvers optimization specialfunctions)
list(TRANSFORM alglib_units PREPEND "${ALGLIB_SOURCE_DIR}/")
list(TRANSFORM alglib_units APPEND ".cpp")
add_library(alglib STATIC ${alglib_units})
# Its own code, not ours to warn about; optimised for size, since it is most of the page's
# WebAssembly and the fits spend their time in the model, not in it.
target_compile_options(alglib PRIVATE -w -Os)
set(ALGLIB_INCLUDE_DIRS "${ALGLIB_SOURCE_DIR}")
set(ALGLIB_LIB alglib)
