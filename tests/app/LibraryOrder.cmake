# The executable names Qt and the C and C++ libraries ahead of every other library it
# needs: nearly every symbol look-up the loader makes at start-up ends in one of them, and
# each library named before them is searched first (see app/CMakeLists.txt). A build that
# binds at start (hardened, or a distribution's) still does.
execute_process(COMMAND ${READELF} --dynamic ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} could not read ${PROGRAM}")
endif()

string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" lines "${dynamic}")
set(needed "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE ".*\\[(.*)\\].*" "\\1" library "${line}")
  list(APPEND needed ${library})
endforeach()

# A sanitizer's runtime must come first of all, and does in a sanitized build.
list(FILTER needed EXCLUDE REGEX "^lib(a|hwa|l|t|ub)san\\.so")

set(first libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libstdc++.so.6 libgcc_s.so.1 libc.so.6)
list(LENGTH first count)
list(LENGTH needed needed_count)
if(needed_count LESS count)
  message(FATAL_ERROR "${PROGRAM} needs only: ${needed}")
endif()
list(SUBLIST needed 0 ${count} head)
# libm comes next, where the program uses it at all.
list(FIND needed libm.so.6 maths)
if(NOT head STREQUAL first OR (maths GREATER_EQUAL 0 AND NOT maths EQUAL count))
  message(FATAL_ERROR "${PROGRAM} names its libraries in the order ${needed}; "
                      "it should name ${first} first, then libm.so.6 if it needs it")
endif()

if(BIND_NOW AND NOT dynamic MATCHES "\\(FLAGS_1\\)[^\n]*NOW")
  message(FATAL_ERROR "${PROGRAM} is linked for lazy binding:\n${dynamic}")
endif()
message(STATUS "${PROGRAM} names ${needed}")
