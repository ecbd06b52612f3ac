# The platform layer runs one way round: the model (vcl/, vcl/graphics/) and
# everything built on it (app/, ui/, fortune/) ask the toolkit through
# vcl/WidgetSet.h alone, and never include the Qt backend in vcl/qt/.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/vcl/*.h ${SOURCE_DIR}/vcl/*.cpp
  ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp
  ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.cpp
  ${SOURCE_DIR}/fortune/*.h ${SOURCE_DIR}/fortune/*.cpp)
list(FILTER sources EXCLUDE REGEX "^vcl/qt/")
list(LENGTH sources count)
if(count LESS 20)
  message(FATAL_ERROR "only ${count} model sources found under ${SOURCE_DIR}")
endif()

set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]vcl/qt/")
  foreach(line IN LISTS includes)
    string(APPEND offenders "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(offenders)
  message(FATAL_ERROR "the model includes its Qt backend:${offenders}")
endif()
message(STATUS "${count} sources of the model and above it include nothing of vcl/qt/")
