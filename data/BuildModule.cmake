# Builds one module (and the parts the builder splits it into) from source lines.
#   cmake -DORVANDA=path/to/orvanda -DLANGUAGES="en;fr" -DSOURCE=lines.txt -DOUT=X.ovd
#         -DLOG=build.log -P BuildModule.cmake
# Parts left over from an earlier, larger build would be merged into the pair as well:
# they go first. The sources are Windows-1252. The builder's own messages (one per line
# with a problem, then one per cause) go to LOG with its summary; the summary is shown.

foreach(var ORVANDA LANGUAGES SOURCE OUT LOG)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BuildModule.cmake needs -D${var}=...")
  endif()
endforeach()

get_filename_component(dir "${OUT}" DIRECTORY)
get_filename_component(stem "${OUT}" NAME_WE)
file(MAKE_DIRECTORY "${dir}")
file(REMOVE "${OUT}")
foreach(k RANGE 2 8)
  file(REMOVE "${dir}/${stem}-${k}.ovd")
endforeach()

string(TIMESTAMP start "%s" UTC)
execute_process(
  COMMAND "${ORVANDA}" build --languages ${LANGUAGES} --encoding cp1252 "${SOURCE}" "${OUT}"
  OUTPUT_FILE "${LOG}"
  ERROR_FILE "${LOG}"
  RESULT_VARIABLE result)
string(TIMESTAMP end "%s" UTC)
math(EXPR seconds "${end} - ${start}")

if(NOT result EQUAL 0)
  file(REMOVE "${OUT}")
  file(STRINGS "${LOG}" errors REGEX "^orvanda build: ")
  message(FATAL_ERROR "orvanda build failed for ${OUT}: ${errors} (see ${LOG})")
endif()

file(STRINGS "${LOG}" summary REGEX "^(Wrote|The records|[0-9]+ lines|orvanda build: [0-9])")
list(JOIN summary "\n  " summary)
message(STATUS "${stem}: built in ${seconds} s\n  ${summary}")
