# The English paradigm file: english-source.js runs the npm packages english-verbs-helper,
# english-verbs-irregular and english-verbs-gerunds (installed by "npm ci" from
# package-lock.json into the build folder) over the verbs of the English modules that the
# target "dictionaries" builds. Included by data/Conjugators.cmake, where module_outputs
# lists those modules.

# orvanda_english_conjugator(NAME)
function(orvanda_english_conjugator name)
  find_program(ORVANDA_NODE node)
  find_program(ORVANDA_NPM npm)
  set(english_modules ${module_outputs})
  list(FILTER english_modules INCLUDE REGEX "English[^/]*\\.ovd$")
  if(NOT ORVANDA_NODE OR NOT ORVANDA_NPM OR NOT english_modules)
    set_property(GLOBAL APPEND PROPERTY ORVANDA_MISSING_CONJUGATORS ${name})
    return()
  endif()

  set(source ${PROJECT_SOURCE_DIR}/tools/conjugation/en)
  set(work ${ORVANDA_CONJUGATOR_WORK_DIR}/${name}-source)
  set(installed ${work}/node_modules/english-verbs-helper/package.json)
  set(tsv ${ORVANDA_CONJUGATOR_WORK_DIR}/${name}.tsv)
  set(report ${ORVANDA_CONJUGATOR_WORK_DIR}/${name}-source-report.txt)
  add_custom_command(
    OUTPUT ${installed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
    COMMAND ${CMAKE_COMMAND} -E copy ${source}/package.json ${source}/package-lock.json ${work}
    COMMAND ${ORVANDA_NPM} ci --prefix ${work} --no-audit --no-fund --loglevel=error
    COMMAND ${CMAKE_COMMAND} -E touch ${installed}
    DEPENDS ${source}/package.json ${source}/package-lock.json
    COMMENT "Installing the npm packages english-verbs-* (npm ci)"
    VERBATIM)
  add_custom_command(
    OUTPUT ${tsv} ${report}
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${work}/node_modules
            ${ORVANDA_NODE} ${source}/english-source.js --orvanda $<TARGET_FILE:orvanda>
            --out ${tsv} --report ${report} ${english_modules}
    DEPENDS ${installed} ${source}/english-source.js orvanda ${english_modules}
    COMMENT "Conjugating the verbs of the English dictionaries with english-verbs-helper"
    VERBATIM)
  orvanda_conjugator(${name} LANGUAGE en PARADIGMS ${tsv})
endfunction()
