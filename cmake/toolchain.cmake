# Compiler and linker settings, the compiler cache and the precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Scores depend on single precision: no contraction, and never fast math.
set(OSTREL_FLAGS -ffp-contract=off -fPIE -pthread -ffunction-sections -fdata-sections
    -Wall -Wextra -Wimplicit-fallthrough -Wnon-virtual-dtor -Wno-missing-field-initializers)
set(CMAKE_CXX_FLAGS_RELEASE "")
set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  list(APPEND OSTREL_FLAGS ${sanitizers} -gline-tables-only -fno-omit-frame-pointer
       -D_GLIBCXX_ASSERTIONS -Werror)
  add_link_options(${sanitizers})
elseif(CMAKE_BUILD_TYPE STREQUAL "Fuzz")
  # The macro lets a reader pass over checksums, which mutated input would nearly always fail.
  list(APPEND OSTREL_FLAGS ${sanitizers} -fsanitize=fuzzer-no-link -O1 -gline-tables-only
       -DFUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
  add_link_options(${sanitizers})
else()
  list(APPEND OSTREL_FLAGS -O2 -DNDEBUG)
endif()
add_compile_options(${OSTREL_FLAGS})
add_link_options(-fuse-ld=lld-19 -pthread -Wl,--gc-sections -Wl,--as-needed)
include_directories(src .)

# Thin archives only list their objects, so changing one file does not rewrite a whole layer.
set(CMAKE_CXX_ARCHIVE_CREATE "llvm-ar-19 qc --thin <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# With these settings every checkout on a machine shares one cache, wherever it lies.
# The cache hashes the headers after the compiler has read them. A header that a checkout, rebase
# or editor changes in between would be filed under the text that the object was not made from, and
# handed to every checkout that has that text. So the cache must keep refusing objects whose headers
# changed while they were compiled: never make it sloppy about include files' times.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros ccache)

# Builds the precompiled header for one optimisation level and returns its path in `result`.
# CMake's own support would defeat the cache: a precompiled header holds absolute paths, so ccache
# is given a checksum of what goes into it in place of the file.
function(ostrel_precompiled_header result name)
  set(source ${CMAKE_SOURCE_DIR}/cmake/precompiled.h)
  set(output ${CMAKE_BINARY_DIR}/${name}.pch)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${OSTREL_FLAGS} ${ARGN} -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp -MD -MF ${output}.d -x c++-header ${source} -o ${output}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${OSTREL_FLAGS} ${ARGN} -E -P -x c++-header ${source}
            | sha256sum > ${output}.sum
    DEPFILE ${output}.d
    COMMENT "Precompiling the standard headers")
  add_custom_target(${name} DEPENDS ${output})
  set(${result} ${output} PARENT_SCOPE)
endfunction()

ostrel_precompiled_header(OSTREL_PCH precompiled)
if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  ostrel_precompiled_header(OSTREL_OPTIMISED_PCH precompiled_optimised -O1)
endif()
