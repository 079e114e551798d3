# The Portuguese paradigm file: "orvanda-conjgen gconjugue" reads Debian's gconjugue-common
# data and the verbs of the Portuguese modules that the target "dictionaries" builds, each
# exported with `orvanda export` by ExportModule.cmake. Included by data/Conjugators.cmake,
# where module_outputs lists those modules.

set(ORVANDA_GCONJUGUE_FILE /usr/lib/x86_64-linux-gnu/gconjugue/paradigms_and_verbs CACHE FILEPATH
    "The verb data of gconjugue-common")
set(ORVANDA_PORTUGUESE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

# orvanda_portuguese_conjugator(NAME)
function(orvanda_portuguese_conjugator name)
  if(NOT EXISTS ${ORVANDA_GCONJUGUE_FILE})
    set_property(GLOBAL APPEND PROPERTY ORVANDA_MISSING_CONJUGATORS ${name})
    return()
  endif()
  set(modules ${module_outputs})
  list(FILTER modules INCLUDE REGEX "Portuguese[^/]*\\.ovd$")
  set(work ${ORVANDA_CONJUGATOR_WORK_DIR}/${name}-dictionaries)
  set(script ${ORVANDA_PORTUGUESE_SOURCE_DIR}/ExportModule.cmake)
  set(exports "")
  foreach(module ${modules})
    get_filename_component(base ${module} NAME_WE)
    set(export ${work}/${base}.txt)
    add_custom_command(
      OUTPUT ${export}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
      COMMAND ${CMAKE_COMMAND} -DORVANDA=$<TARGET_FILE:orvanda> -DMODULE=${module} -DOUT=${export}
              -P ${script}
      DEPENDS orvanda ${module} ${script}
      COMMENT "Exporting ${base} for its Portuguese verbs"
      VERBATIM)
    list(APPEND exports ${export})
  endforeach()

  set(tsv ${ORVANDA_CONJUGATOR_WORK_DIR}/${name}.tsv)
  set(report ${ORVANDA_CONJUGATOR_WORK_DIR}/${name}-source-report.txt)
  add_custom_command(
    OUTPUT ${tsv} ${report}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANDA_CONJUGATOR_WORK_DIR}
    COMMAND orvanda-conjgen gconjugue --lang portuguese ${ORVANDA_GCONJUGUE_FILE} ${tsv} ${report}
            ${exports}
    DEPENDS orvanda-conjgen ${ORVANDA_GCONJUGUE_FILE} ${exports}
    COMMENT "Reading the Portuguese verbs of gconjugue-common and of the dictionaries"
    VERBATIM)
  orvanda_conjugator(${name} LANGUAGE portuguese PARADIGMS ${tsv})
endfunction()
