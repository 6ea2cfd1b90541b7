# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over the sources into a copy of each translation and fails on any entry left
# unfinished or kept for a text the sources no longer have.
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" ts_files "${TS_FILES}")
foreach(ts IN LISTS ts_files)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  execute_process(COMMAND ${LUPDATE} -silent -locations none @${SOURCES} -ts ${WORK}/${name}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "lupdate failed on ${name}")
  endif()
  file(STRINGS ${WORK}/${name} lines ENCODING UTF-8)
  set(source "")
  foreach(line IN LISTS lines)
    if(line MATCHES "<source>([^<]*)")
      set(source "${CMAKE_MATCH_1}")
    elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      message(SEND_ERROR "${name}: ${CMAKE_MATCH_1}: ${source}")
    endif()
  endforeach()
endforeach()
