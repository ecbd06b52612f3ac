# The fuzz targets: name, source and the library whose reader it feeds. Shared by the
# libFuzzer build and the regression tests of the normal build.
set(lunapa_fuzz_targets
  "picture_record PictureRecordFuzz.cpp vclgraphics"
  "bitmap BitmapFuzz.cpp vclgraphics"
  "icon IconFuzz.cpp vclgraphics"
  "jpeg_header JpegHeaderFuzz.cpp vclgraphics"
  "jpeg_decode JpegDecodeFuzz.cpp vclgraphics"
  "form_definition FormDefinitionFuzz.cpp vcl"
  "form_stream FormStreamFuzz.cpp vcl")

# Calls function(name source library) for each target.
macro(lunapa_for_each_fuzz_target function)
  foreach(entry IN LISTS lunapa_fuzz_targets)
    separate_arguments(fields UNIX_COMMAND "${entry}")
    cmake_language(CALL ${function} ${fields})
  endforeach()
endmacro()
