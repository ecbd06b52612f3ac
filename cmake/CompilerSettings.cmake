# The language settings every build of the project shares: the program's and the fuzzers'.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

# Hardened as Debian builds its packages: a stack protector, fortified C library calls,
# relocations read-only and bound at start, and where the compiler has them stack clash
# protection and control-flow protection (the program is marked for the latter once the C
# library's start files are too, which bookworm's are not). Debian's compiler
# links position-independent executables already; Qt gives its users -fPIC itself. Fortify
# checks need an optimising build and would hide what a sanitizer reports, so those builds
# go without them.
option(LUNAPA_HARDENING "Build with stack protector, fortify, relro and bind-now" ON)
if(LUNAPA_HARDENING)
  include(CheckCXXCompilerFlag)
  add_compile_options(-fstack-protector-strong)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "has${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      add_compile_options(${flag})
    endif()
  endforeach()
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# The same sources give the same binary wherever they are built: the build's paths stay
# out of the code, its debug information and so its build ID. The build directory's own
# map comes last, so that it wins for a build directory inside the sources.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)

# Each target compiles its sources in batches, each batch one translation unit: the Qt and
# standard headers are parsed once a batch instead of once a file, which is most of a
# compile's time here. Batches of 16 built the program and its tests fastest on two cores
# (of 8, 16 and a target's whole). -DCMAKE_UNITY_BUILD=OFF compiles file by file (a change
# to one file then recompiles that file alone).
option(CMAKE_UNITY_BUILD "Compile each target's sources in batches" ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16 CACHE STRING "Sources in one batch of a unity build (0: all)")
