# Fails when a file under src/ includes a project header from a room it may not
# depend on. Run as: cmake -DSOURCE_DIR=<top of the tree> -P check_includes.cmake
#
# The rooms and what each may include besides itself; the direction is one-way,
# so a new edge is a design decision made here, not by accident in a source.
set(allowed_numbers    "")
set(allowed_platform   "")
set(allowed_toolkit    "numbers;platform")
set(allowed_records    "numbers;platform;toolkit/display/message_sink.h")
set(allowed_engine     "numbers;records")
set(allowed_printing   "numbers;platform;records;engine")
# The printer notice's text is shared with the toolkit's form printing.
set(allowed_printouts  numbers platform records engine printing toolkit/display/message_sink.h
                       toolkit/display/printer_notice.h)
set(allowed_cutlist    "numbers;platform;records")
set(allowed_screens    "numbers;platform;records;engine;printing;printouts;cutlist;toolkit")
set(allowed_program    "numbers;platform;records;engine;printing;printouts;cutlist;toolkit;screens")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cc
     ${SOURCE_DIR}/src/*.inc)
set(faults "")
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" room "${source}")
  if(NOT DEFINED allowed_${room})
    list(APPEND faults "${source}: room '${room}' has no rule in check_includes.cmake")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" target "${header}")
    if(NOT EXISTS ${SOURCE_DIR}/src/${header} OR target STREQUAL room)
      continue()  # a header beside the source, or of its own room
    endif()
    set(ok FALSE)
    foreach(entry ${allowed_${room}})
      if(entry STREQUAL target OR entry STREQUAL header)
        set(ok TRUE)
      endif()
    endforeach()
    if(NOT ok)
      list(APPEND faults "${source} includes ${header}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the dependency direction:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "Includes of ${count} files follow the dependency direction")
