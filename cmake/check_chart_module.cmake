# The test of how the program takes the record chart module: the program
# does not link Qt Charts (the module brings it on the first chart), and it
# exports every symbol of the project's namespace the module leaves undefined.
#   cmake -DNM=nm -DREADELF=readelf -DPROGRAM=mestul -DMODULE=mestul_record_chart.so -P check_chart_module.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${READELF}" -d "${PROGRAM}" OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
if(dynamic MATCHES "NEEDED[^\n]*(libQt6Charts[^]\n]*)")
  message(FATAL_ERROR "${PROGRAM} links ${CMAKE_MATCH_1}: Qt Charts would be mapped at start-up")
endif()
execute_process(COMMAND "${NM}" -D --undefined-only --without-symbol-versions --format=just-symbols "${MODULE}"
                OUTPUT_VARIABLE wanted COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${NM}" -D --defined-only --without-symbol-versions --format=just-symbols "${PROGRAM}"
                OUTPUT_VARIABLE exported COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" wanted "${wanted}")
string(REPLACE "\n" ";" exported "${exported}")
set(missing "")
foreach(symbol ${wanted})
  if(symbol MATCHES "6mestul" AND NOT symbol IN_LIST exported)
    list(APPEND missing "${symbol}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "${PROGRAM} does not export what ${MODULE} takes from it:\n  ${missing}")
endif()
message(STATUS "${PROGRAM} exports what the module takes and does not link Qt Charts")
