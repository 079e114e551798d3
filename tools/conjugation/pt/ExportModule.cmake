# cmake -DORVANDA=PROGRAM -DMODULE=NAME.ovd -DOUT=FILE -P ExportModule.cmake
# Writes the module's languages (from `orvanda info`) as a first line "# languages: ...",
# then `orvanda export` of the module and of its continuation files (NAME-2.ovd...): what
# orvanda-conjgen reads for the verbs a dictionary marks.

execute_process(COMMAND ${ORVANDA} info ${MODULE} OUTPUT_VARIABLE info RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "orvanda info ${MODULE} failed")
endif()
string(REGEX MATCH "languages:[^\n]*" languages "${info}")
get_filename_component(dir ${MODULE} DIRECTORY)
get_filename_component(base ${MODULE} NAME_WE)
file(GLOB parts ${dir}/${base}-[0-9].ovd ${dir}/${base}-[0-9][0-9].ovd)
list(SORT parts COMPARE NATURAL)
file(WRITE ${OUT}.part "# ${languages}\n")
foreach(file ${MODULE} ${parts})
  execute_process(COMMAND ${ORVANDA} export --encoding utf-8 ${file}
                  OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "orvanda export ${file} failed")
  endif()
  file(APPEND ${OUT}.part "${text}")
endforeach()
file(RENAME ${OUT}.part ${OUT})
