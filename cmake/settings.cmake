# What every target of the project is compiled and linked with.

set(TSDB_SANITIZERS "" CACHE STRING "Comma-separated sanitizers, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 11)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs and libraries lie side by side: the driver finds its companions in its own folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# Formula results must not depend on the compiler's choice of instructions.
add_compile_options(-ffp-contract=off)
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  add_compile_options(-msse2 -mfpmath=sse)
endif()

if(WIN32)
  # The compiler's own run-time libraries are linked in, so that only system libraries are imported.
  add_link_options(-static)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A library that holds a unique symbol can never be unloaded.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-gnu-unique>)
endif()

if(TSDB_SANITIZERS)
  add_compile_options(-fsanitize=${TSDB_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  # A COM object comes from another library, whose type information is hidden.
  add_compile_options(-fno-sanitize=vptr)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${TSDB_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Paths relative to the checkout let every checkout share one cache.
  set(launcher env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()
