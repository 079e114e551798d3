# The Spanish paradigm file: spanish-source.js runs the npm package spanish-verbs (installed
# by "npm ci" from package-lock.json into the build folder) over the verbs of the Spanish
# modules that the target "dictionaries" builds. Included by data/Conjugators.cmake, where
# module_outputs lists those modules.

# orvanda_spanish_conjugator(NAME)
function(orvanda_spanish_conjugator name)
  find_program(ORVANDA_NODE node)
  find_program(ORVANDA_NPM npm)
  set(spanish_modules ${module_outputs})
  list(FILTER spanish_modules INCLUDE REGEX "Spanish[^/]*\\.ovd$")
  if(NOT ORVANDA_NODE OR NOT ORVANDA_NPM OR NOT spanish_modules)
    set_property(GLOBAL APPEND PROPERTY ORVANDA_MISSING_CONJUGATORS ${name})
    return()
  endif()

  set(source ${PROJECT_SOURCE_DIR}/tools/conjugation/es)
  set(work ${ORVANDA_CONJUGATOR_WORK_DIR}/${name}-source)
  set(installed ${work}/node_modules/spanish-verbs/package.json)
  set(tsv ${ORVANDA_CONJUGATOR_WORK_DIR}/${name}.tsv)
  set(report ${ORVANDA_CONJUGATOR_WORK_DIR}/${name}-source-report.txt)
  add_custom_command(
    OUTPUT ${installed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
    COMMAND ${CMAKE_COMMAND} -E copy ${source}/package.json ${source}/package-lock.json ${work}
    COMMAND ${ORVANDA_NPM} ci --prefix ${work} --no-audit --no-fund --loglevel=error
    COMMAND ${CMAKE_COMMAND} -E touch ${installed}
    DEPENDS ${source}/package.json ${source}/package-lock.json
    COMMENT "Installing the npm package spanish-verbs (npm ci)"
    VERBATIM)
  add_custom_command(
    OUTPUT ${tsv} ${report}
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${work}/node_modules
            ${ORVANDA_NODE} ${source}/spanish-source.js --orvanda $<TARGET_FILE:orvanda>
            --out ${tsv} --report ${report} ${spanish_modules}
    DEPENDS ${installed} ${source}/spanish-source.js orvanda ${spanish_modules}
    COMMENT "Conjugating the verbs of the Spanish dictionaries with spanish-verbs"
    VERBATIM)
  orvanda_conjugator(${name} LANGUAGE es PARADIGMS ${tsv})
endfunction()
